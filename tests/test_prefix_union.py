"""Live prefix union: the three hashed programs and the exhaustive one."""
from harness import ProgramTest, main, seeded

PAIR = "prefix_union_hash_pair"
SINGLE = "prefix_union_hash_single"
WRAP = "prefix_union_hash_wrap"
BRUTE = "prefix_union_brute"
HASHED = (PAIR, SINGLE, WRAP)
ALL = HASHED + (BRUTE,)

# Limits of the runs near the tables' bounds: the hashed programs take under a
# second there on an idle machine; the exhaustive one scans every string made
# at every query, about 5 * 10^9 steps for 100006 creations.
HASHED_BOUND_SECONDS = 30
BRUTE_BOUND_SECONDS = 180


def queries(qs):
    return f"{len(qs)}\n" + "".join(q + "\n" for q in qs)


def lines(answers):
    return "".join(f"{a}\n" for a in answers)


def build(words, drop_chain=False):
    """Creation queries that make each word letter by letter from its end;
    with drop_chain, each string is removed once the next is made from it."""
    qs, cnt = [], 1
    for w in words:
        cur = 1
        for k, ch in enumerate(reversed(w)):
            qs.append(f"1 {cur} {ch}")
            cnt += 1
            if drop_chain and k > 0:
                qs.append(f"2 {cur}")
            cur = cnt
    return qs


def exact_answers(qs):
    """The count after each query, from a multiset of live prefixes."""
    strings, live, seen, out = [""], set(), {}, []
    for q in qs:
        t, p, *c = q.split()
        p = int(p)
        if t == "1":
            strings.append(c[0] + strings[p - 1])
            live.add(len(strings))
            sign, s = 1, strings[-1]
        else:
            live.discard(p)
            sign, s = -1, strings[p - 1]
        for k in range(1, len(s) + 1):
            seen[s[:k]] = seen.get(s[:k], 0) + sign
            if not seen[s[:k]]:
                del seen[s[:k]]
        out.append(len(seen))
    return out


def distinct_substring_counts(s):
    """Distinct substrings of each prefix of s, by a suffix automaton."""
    link, length, nxt = [-1], [0], [{}]
    last, total, out = 0, 0, []
    for ch in s:
        cur = len(length)
        length.append(length[last] + 1)
        link.append(-1)
        nxt.append({})
        p = last
        while p != -1 and ch not in nxt[p]:
            nxt[p][ch] = cur
            p = link[p]
        if p == -1:
            link[cur] = 0
        else:
            q = nxt[p][ch]
            if length[p] + 1 == length[q]:
                link[cur] = q
            else:
                clone = len(length)
                length.append(length[p] + 1)
                link.append(link[q])
                nxt.append(dict(nxt[q]))
                while p != -1 and nxt[p].get(ch) == q:
                    nxt[p][ch] = clone
                    p = link[p]
                link[q] = link[cur] = clone
        last = cur
        total += length[cur] - length[link[cur]]
        out.append(total)
    return out


def window_hash(word, modulus):
    """The hash of a word's window in a modular setting: letter i times 31^i."""
    return sum((ord(ch) - 96) * pow(31, i, modulus) for i, ch in enumerate(word)) % modulus


THUE_MORSE = "".join("ab"[bin(i).count("1") % 2] for i in range(256))
THUE_MORSE_FLIPPED = THUE_MORSE.translate(str.maketrans("ab", "ba"))


class PrefixUnion(ProgramTest):
    def test_edge_cases(self):
        rows = [
            ("0\n", ""),
            (queries(["1 1 a", "1 2 b", "1 1 b", "2 2", "1 3 a", "2 3"]), lines([1, 3, 3, 2, 5, 4])),
            # equal strings count once, whichever copy leaves first
            (queries(["1 1 a", "1 1 a", "2 2", "2 3"]), lines([1, 1, 1, 0])),
            (queries(["1 1 a", "1 1 a", "2 3", "2 2"]), lines([1, 1, 1, 0])),
            # equal strings of longer length made from equal parents, and
            # their extensions, removed oldest first and newest first
            (queries(["1 1 a", "1 1 a", "1 2 b", "1 3 b", "1 5 c", "2 4", "2 3", "2 6", "2 2", "2 5"]),
             lines([1, 1, 3, 3, 6, 6, 6, 3, 2, 0])),
            # a removed string stays a valid parent
            (queries(["1 1 a", "2 2", "1 2 b"]), lines([1, 0, 2])),
            # any type other than 1 removes
            (queries(["1 1 a", "0 2"]), lines([1, 0])),
            (queries(["1 1 a", "1 2 b", "-3 2", "7 3"]), lines([1, 3, 2, 0])),
            # items may be split by any white space
            ("3\n1\t1\n z\n1 2\n\ny 2   3\n", lines([1, 3, 1])),
            # a, made after ab, adds nothing; b, made before ab, shares nothing
            (queries(["1 1 b", "1 2 a", "1 1 a", "1 4 b", "2 3", "2 2"]), lines([1, 3, 3, 4, 3, 3])),
        ]
        self.table([(prog, stdin, out) for stdin, out in rows for prog in ALL])

    def test_exhaustive_ignores_a_second_removal(self):
        self.expect(BRUTE, queries(["1 1 a", "2 2", "2 2"]), lines([1, 0, 0]))

    def check_collision(self, qs, fooled, at):
        """All four agree except `fooled`, which differs exactly at the
        query indices of `at` = {index: (fooled answer, exact answer)}."""
        stdin = queries(qs)
        exact = exact_answers(qs)
        got = {prog: [int(x) for x in self.output(prog, stdin).split()] for prog in ALL}
        expected_fooled = list(exact)
        for index, (wrong, right) in at.items():
            self.assertEqual(exact[index], right)
            expected_fooled[index] = wrong
        for prog in ALL:
            with self.subTest(program=prog):
                self.assertEqual(got[prog], expected_fooled if prog == fooled else exact)

    def test_single_modulus_collision(self):
        qs = build(["zagaiaab", "zfaiacda"])
        self.assertEqual(len(qs), 16)
        self.check_collision(qs, SINGLE, {15: (54, 61)})
        self.expect(SINGLE, queries(qs), lines([1, 3, 5, 9, 13, 19, 25, 33, 33, 35, 38, 41, 44, 47, 54, 54]))

    def test_pair_collision(self):
        qs = build(["zaafaaafiaaaaa", "zbeahakaabclib"])
        self.assertEqual(len(qs), 28)
        self.check_collision(qs, PAIR, {27: (166, 179)})

    def test_wrap_collision_on_thue_morse(self):
        qs = build([THUE_MORSE, THUE_MORSE_FLIPPED], drop_chain=True)
        self.assertEqual(len(qs), 1022)
        # the creation of the flipped word, then the removal that leaves the two words
        self.check_collision(qs, WRAP, {1020: (510, 766), 1021: (256, 512)})

    def test_wrap_collision_needs_sign_extended_multipliers(self):
        # the two words differ from their second letter on, yet their windows
        # hash equal because power[3] is negative and sign-extended; with it
        # zero-extended, or with the true powers of 31 modulo 2^64, they differ
        qs = build(["zwpmmmmmmm", "zmmrqqnomn"])
        self.check_collision(qs, WRAP, {19: (73, 82)})

    def test_pair_keeps_its_second_modulus(self):
        # the two words, neighbours in the live set, hash equal modulo
        # 1000000011 only: a pair whose second half were reduced like the
        # first would take their common prefix as 8 letters instead of 1
        words = ["zotneogb", "zqvgkmds"]
        self.assertEqual(window_hash(words[0], 1000000011), window_hash(words[1], 1000000011))
        self.assertNotEqual(window_hash(words[0], 1000000007), window_hash(words[1], 1000000007))
        self.check_collision(build(words), None, {})

    def test_common_prefix_beyond_2_to_the_16(self):
        # each string is a before the one made just before it: the newest
        # shares all but one letter with its neighbour, 69999 at the end
        n = 70000
        stdin = queries([f"1 {k} a" for k in range(1, n + 1)])
        expected = lines(range(1, n + 1))
        for prog in HASHED:
            with self.subTest(program=prog):
                self.assertSame(self.output(prog, stdin, timeout=HASHED_BOUND_SECONDS), expected, prog)

    def test_random_inputs_agree(self):
        rng = seeded(1101)
        for trial in range(6):
            alphabet = "ab" if trial % 2 else "abc"
            depth, live, qs = [0], [], []
            for _ in range(400):
                if live and rng.random() < 0.35:
                    qs.append(f"{rng.choice([2, 2, 0, 5])} {live.pop(rng.randrange(len(live)))}")
                    continue
                # parents among all strings, removed ones too; short strings only
                p = rng.choice([s for s in range(1, len(depth) + 1) if depth[s - 1] < 9])
                if rng.random() < 0.4:
                    p = max(s for s in range(1, len(depth) + 1) if depth[s - 1] < 9)
                qs.append(f"1 {p} {rng.choice(alphabet)}")
                depth.append(depth[p - 1] + 1)
                live.append(len(depth))
            stdin, expected = queries(qs), lines(exact_answers(qs))
            for prog in ALL:
                with self.subTest(trial=trial, program=prog):
                    self.assertEqual(self.output(prog, stdin).decode(), expected)

    def test_answers_beyond_32_bits(self):
        # a chain of creations, all live: the answer is the number of distinct
        # substrings of the newest string, which passes 2^31
        rng = seeded(64)
        letters = "".join(rng.choice("abcdefghijklmnopqrstuvwxyz") for _ in range(70000))
        qs = [f"1 {i + 1} {ch}" for i, ch in enumerate(letters)]
        expected = distinct_substring_counts(letters)
        self.assertGreater(expected[-1], 2**31)
        for prog in HASHED:
            with self.subTest(program=prog):
                out = self.output(prog, queries(qs), timeout=HASHED_BOUND_SECONDS)
                self.assertEqual(out.decode(), lines(expected))

    def test_the_tables_hold_100006_creations(self):
        # equal strings of one letter each, then the last string leaves
        n = 100006
        full = ["1 1 a"] * n
        for prog in HASHED:
            with self.subTest(program=prog):
                self.assertSame(self.output(prog, queries(full + [f"2 {n + 1}"]), timeout=HASHED_BOUND_SECONDS),
                                lines([1] * n + [1]), prog)
        # one creation too many after them, and one more query
        for prog in HASHED:
            with self.subTest(program=prog):
                self.expect_refused(prog, queries(full + ["1 1 a", "1 1 a"]), before=lines([1] * n),
                                    timeout=HASHED_BOUND_SECONDS,
                                    says="query 100007 creates a string beyond the 100006 that the tables hold")

    def test_exhaustive_refuses_the_creation_beyond_its_tables(self):
        # strings 2..100007 marked removed in advance: no query builds a
        # prefix, each only scans the strings made so far
        n = 100006
        qs = [f"2 {k}" for k in range(2, n + 2)] + ["1 1 a"] * (n + 1)
        self.expect_refused(BRUTE, queries(qs), before=lines([0] * (2 * n)), timeout=BRUTE_BOUND_SECONDS,
                            says=f"query {2 * n + 1} creates a string beyond the 100006 that the tables hold")

    def test_refusals(self):
        made = "1 1 a\n"
        rows = [
            (ALL, "-1\n", "", "q = -1 is negative"),
            (ALL, "-2147483648\n", "", "q = -2147483648 is negative"),
            (ALL, "x\n", "", "the number of queries is not a number in range"),
            (ALL, "12345678901234567890\n", "", "the number of queries is not a number in range"),
            # input that ends early, at each item of a query
            (ALL, "3\n" + made, "1\n", "input ends before query 2 of 3"),
            (ALL, "2\n" + made + "1", "1\n", "input ends before the string number of query 2"),
            (ALL, "2\n" + made + "1 2", "1\n", "input ends before the letter of query 2"),
            (ALL, "2\n" + made + "2", "1\n", "input ends before the string number of query 2"),
            (ALL, "2\n" + made + "x 2\n", "1\n", "query 2 of 2 is not a number in range"),
            (ALL, "2\n" + made + "1 b a\n", "1\n", "the string number of query 2 is not a number in range"),
            (ALL, "2\n" + made + "2 99999999999\n", "1\n", "the string number of query 2 is not a number in range"),
            # a creation names a string made so far: strings 1 and 2 here
            (ALL, "2\n" + made + "1 3 b\n", "1\n", "query 2: p = 3 is outside 1..2, the strings made so far"),
            (ALL, "2\n" + made + "1 0 b\n", "1\n", "query 2: p = 0 is outside 1..2, the strings made so far"),
            (ALL, "1\n1 -2147483648 b\n", "", "query 1: p = -2147483648 is outside 1..1, the strings made so far"),
            (ALL, "1\n1 2147483647 b\n", "", "query 1: p = 2147483647 is outside 1..1, the strings made so far"),
            # the hashed programs' removal names a live string
            (HASHED, "2\n" + made + "2 1\n", "1\n", "query 2 removes string 1, the empty string, which is never live"),
            (HASHED, "2\n" + made + "0 1\n", "1\n", "query 2 removes string 1, the empty string, which is never live"),
            (HASHED, "3\n" + made + "2 2\n2 2\n", "1\n0\n", "query 3 removes string 2, which was removed before"),
            (HASHED, "4\n" + made + "2 2\n1 2 b\n5 2\n", "1\n0\n2\n",
             "query 4 removes string 2, which was removed before"),
            (HASHED, "2\n" + made + "2 3\n", "1\n", "query 2: p = 3 is outside 1..2, the strings made so far"),
            (HASHED, "1\n2 0\n", "", "query 1: p = 0 is outside 1..1, the strings made so far"),
            (HASHED, "1\n2 -2147483648\n", "", "query 1: p = -2147483648 is outside 1..1, the strings made so far"),
            (HASHED, "1\n-1 2147483647\n", "", "query 1: p = 2147483647 is outside 1..1, the strings made so far"),
            # the exhaustive program's removal only marks its string, within 1..100007
            ((BRUTE,), "1\n2 0\n", "", "query 1: p = 0 is outside 1..100007"),
            ((BRUTE,), "2\n" + made + "2 100008\n", "1\n", "query 2: p = 100008 is outside 1..100007"),
            ((BRUTE,), "1\n2 -2147483648\n", "", "query 1: p = -2147483648 is outside 1..100007"),
            ((BRUTE,), "1\n7 2147483647\n", "", "query 1: p = 2147483647 is outside 1..100007"),
        ]
        self.refusals([(prog, stdin, before, says) for progs, stdin, before, says in rows for prog in progs])

    def test_no_input_is_no_query(self):
        self.table([(prog, stdin, "") for stdin in ("", " \n\t\n") for prog in ALL])

    def test_exhaustive_marks_any_string_in_its_tables(self):
        self.table([
            # string 1: nothing changes
            (BRUTE, queries(["1 1 a", "2 1"]), lines([1, 1])),
            # a string not made yet never counts once made: here string 3, b
            (BRUTE, queries(["2 3", "1 1 a", "1 1 b", "1 3 c"]), lines([0, 1, 1, 3])),
            (BRUTE, queries(["2 100007", "1 1 a"]), lines([0, 1])),
        ])


if __name__ == "__main__":
    main()
