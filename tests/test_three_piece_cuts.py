"""Three-piece cuts: the six counting programs."""
from harness import ProgramTest, main, seeded

REFERENCE = "three_piece_cuts_zfunc"
FLAG = "three_piece_cuts_zfunc_flag"
WRONG = "three_piece_cuts_zfunc_wrong"
TWICE = "three_piece_cuts_zfunc_twice"
HASHED = "three_piece_cuts_hashed"
CONCAT = "three_piece_cuts_concat"

# Which programs end their count with a line feed.
LINE_FEED = {REFERENCE: True, WRONG: True, CONCAT: True, FLAG: False, TWICE: False, HASHED: False}


def printed(program, count):
    return f"{count}\n" if LINE_FEED[program] else f"{count}"


def exact_count(s):
    n = len(s)
    return sum(1 for i in range(1, n) for j in range(i + 1, n)
               if s[:i] != s[i:j] and s[i:j] != s[j:] and s[:j] != s[i:])


def terms(s):
    """P (ab = bc cuts other than i = n/3), D (middle third = last third), K (cube)."""
    n = len(s)
    p = sum(1 for i in range(1, n) if 2 * i < n and 3 * i != n and s[:n - i] == s[i:])
    t = n // 3
    d = int(n > 0 and n % 3 == 0 and s[t:2 * t] == s[2 * t:])
    k = int(d and s[:t] == s[t:2 * t])
    return p, d, k


def hashed_count(s):
    """The count of three_piece_cuts_hashed, hash collisions and all: prefix
    hashes of signed byte values, members (hash[r] + M - t) rem M, where rem
    truncates toward zero as C++ does."""
    B, M1, M2 = 239017, 1000000007, 1000000009

    def rem(x, m):
        return abs(x) % m * (1 if x >= 0 else -1)

    n = len(s)
    value = [c - 256 if c >= 128 else c for c in s]
    h1, h2 = value[:1] * n, value[:1] * n
    for i in range(1, n):
        h1[i] = rem(h1[i - 1] * B + value[i], M1)
        h2[i] = rem(h2[i - 1] * B + value[i], M2)
    p1, p2 = [1] * (n + 1), [1] * (n + 1)
    for k in range(1, n + 1):
        p1[k], p2[k] = p1[k - 1] * B % M1, p2[k - 1] * B % M2

    def pair(l, r):
        t1 = rem(p1[r - l + 1] * h1[l - 1], M1) if l else 0
        t2 = rem(p2[r - l + 1] * h2[l - 1], M2) if l else 0
        return rem(h1[r] + M1 - t1, M1), rem(h2[r] + M2 - t2, M2)

    return sum(1 for i in range(1, n - 1) for j in range(i + 1, n)
               if pair(0, i - 1) != pair(i, j - 1) and pair(i, j - 1) != pair(j, n - 1)
               and pair(0, j - 1) != pair(i, n - 1))


# Tokens whose prefix hash modulo 1000000007 is 0 at their last byte: after
# positive hashes, and after negative ones.
ZERO_AFTER_POSITIVE = b"nqdqzan"
ZERO_AFTER_NEGATIVE = b"\xb5\x92\xd5\xcb\xec\x43"


def unary_exact(n):
    """The exact count of a token of n equal bytes: the cuts minus those with
    |a| = |b|, |b| = |c| or |a| = |c|, the cube cut lying in all three."""
    cuts = (n - 1) * (n - 2) // 2
    return cuts - 3 * ((n - 1) // 2) + 2 * (n % 3 == 0)


class ThreePieceCuts(ProgramTest):
    def test_edge_cases(self):
        # input: exact (reference, flag, hashed, concat), wrong, twice
        rows = [
            ("", 0, 1, 1),
            (" \n\t ", 0, 1, 1),
            ("a", 0, 0, 0),
            ("ab", 0, 0, 0),
            ("aa", 0, 0, 0),
            ("abc", 1, 1, 1),
            ("aba", 1, 1, 1),
            ("1x1", 1, 1, 1),
            ("aab", 0, 0, 0),
            ("abb", 0, 0, 1),
            ("baa", 0, 0, 1),
            ("aaa", 0, -1, 0),
            ("aaaa", 0, 0, -1),
            ("aaaaa", 0, 0, -2),
            ("ababa", 3, 3, 2),
            ("abab", 3, 3, 3),
            ("abcab", 6, 6, 6),
            ("aaaaaa", 6, 5, 5),
            ("aabbbb", 7, 7, 8),
            ("ababab", 9, 8, 9),
            ("abcabc", 10, 10, 10),
            ("  ab ab", 0, 0, 0),  # only the first token counts
            (b"\xc3\xa9\xc3", 1, 1, 1),  # bytes of 128 and above compare like any other
        ]
        cases = []
        for stdin, exact, wrong, twice in rows:
            for program in (REFERENCE, FLAG, HASHED, CONCAT):
                cases.append((program, stdin, printed(program, exact)))
            cases.append((WRONG, stdin, printed(WRONG, wrong)))
            cases.append((TWICE, stdin, printed(TWICE, twice)))
        self.table(cases)

    def test_mended_rows_match_the_exhaustive_count(self):
        # the reference and its alternative print the exact count where the
        # middle third equals the last third of a non-cube, and 0 for no token
        for s in ["", "abb", "baa", "aabbbb", "abcbcbc" + "xx", "xyzabab"]:
            exact = self.output(CONCAT, s).decode().strip()
            self.assertEqual(exact, str(exact_count(s)))
            self.assertEqual(self.output(REFERENCE, s).decode(), exact + "\n")
            self.assertEqual(self.output(FLAG, s).decode(), exact)

    def test_random_strings_relations(self):
        rng = seeded(2102)
        strings = []
        for trial in range(300):
            n = rng.randint(1, 24)
            alphabet = "ab" if trial % 3 else "abc"
            unit = "".join(rng.choice(alphabet) for _ in range(rng.randint(1, 4)))
            # periodic strings and cubes hit the border and equal-thirds cases
            s = (unit * n)[:n] if trial % 4 == 0 else "".join(rng.choice(alphabet) for _ in range(n))
            if trial % 7 == 0:
                s = unit * 3
            strings.append(s)
        cases = [(prog, s) for s in strings for prog in LINE_FEED]
        counts = dict(zip(cases, map(int, self.outputs(cases))))
        for s in strings:
            with self.subTest(s=s):
                exact = exact_count(s)
                p, d, k = terms(s)
                got = {prog: counts[(prog, s)] for prog in LINE_FEED}
                self.assertEqual(got[CONCAT], exact)
                self.assertEqual(got[HASHED], exact)
                self.assertEqual(got[REFERENCE], exact)
                self.assertEqual(got[FLAG], exact)
                self.assertEqual(got[WRONG], exact - k)
                self.assertEqual(got[TWICE], exact - p + d - k)

    def test_long_token(self):
        # linear programs on a long periodic token: all four agree with the formula
        s = "ab" * 50000
        n = len(s)
        # a = b for even k, b = c for even k, ab = bc for even i with 3i != n
        evens = (n - 1) // 2 // 2
        p = sum(1 for i in range(2, (n + 1) // 2, 2) if 3 * i != n)
        exact = (n - 1) * (n - 2) // 2 - evens - evens - p
        self.assertEqual(self.output(REFERENCE, s), f"{exact}\n".encode())
        self.assertEqual(self.output(FLAG, s), f"{exact}".encode())

    def test_tokens_beyond_a_programs_bound_are_refused(self):
        long_hashed = "token of 500011 bytes is above the 500010 that the tables hold"
        long_concat = "token of 65538 bytes is above the 65537 whose count a 32-bit int holds"
        self.refusals([
            (HASHED, b"a" * 500011, b"", long_hashed),
            (HASHED, b" \n" + b"ab" * 300000 + b" ab", b"", "token of 600000 bytes is above the 500010"),
            (CONCAT, b"a" * 65538 + b"\n", b"", long_concat),
            (CONCAT, b"\t" + b"xy" * 40000, b"", "token of 80000 bytes is above the 65537"),
        ])
        # the bounds are those programs' own: the linear ones count on
        for program in (REFERENCE, FLAG):
            self.expect(program, b"a" * 500011, printed(program, unary_exact(500011)))

    def test_hashed_keeps_its_members_when_prefix_hashes_take_both_signs(self):
        # after a prefix hash of 0, bytes of 128 and above turn the hashes
        # negative and bytes below 128 positive; the members then leave
        # [0, M), and equal runs can get different pairs
        self.table([
            (HASHED, ZERO_AFTER_NEGATIVE + b"bb\xec\x43bb", b"53"),  # the exact count
            (HASHED, ZERO_AFTER_POSITIVE + b"\x81\x80qzan\x81\x80", b"91"),  # one more than exact
            (CONCAT, ZERO_AFTER_POSITIVE + b"\x81\x80qzan\x81\x80", b"90\n"),
        ])
        rng = seeded(2103)
        for trial in range(40):
            zero = ZERO_AFTER_POSITIVE if trial % 4 == 0 else ZERO_AFTER_NEGATIVE
            # a run that holds the hash of 0, then the same run later on
            y = bytes(rng.choice(b"ab\x80\x81") for _ in range(rng.randint(1, 3)))
            s = zero + y + zero[-rng.randint(1, len(zero) - 1):] + y
            if trial % 3 == 0:
                s += bytes(rng.choice(b"ab\x80") for _ in range(rng.randint(1, 2)))
            if trial % 5 == 0:
                # one sign throughout
                s = bytes(rng.choice(b"a\x80\xff") for _ in range(rng.randint(3, 16)))
            with self.subTest(s=s):
                self.assertEqual(int(self.output(HASHED, s)), hashed_count(s))


if __name__ == "__main__":
    main()
