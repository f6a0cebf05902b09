"""Closest stable pairing: the four pairing programs."""
import bisect
import subprocess
import sys
import unittest

from harness import ProgramTest, main, seeded

GAPS = "closest_pairing_gaps"
PROPOSALS = "closest_pairing_proposals"
ALL_PAIRS = "closest_pairing_all_pairs"
WRONG = "closest_pairing_wrong"
STABLE = (GAPS, PROPOSALS, ALL_PAIRS)


def libc_rand(count):
    """The first draws of the C library's unseeded rand, taken in a fresh
    process so that nothing has drawn before; None where ctypes cannot."""
    code = ("import ctypes, sys; r = ctypes.CDLL(None).rand; "
            f"print(*[r() for _ in range({count})])")
    try:
        out = subprocess.run([sys.executable, "-c", code], capture_output=True,
                             check=True, timeout=60).stdout
    except (subprocess.SubprocessError, OSError):
        return None
    return [int(x) for x in out.split()]


DRAWS = libc_rand(1000)


def handling_order(n):
    """0-based a positions in the order the shuffled greedy program takes them."""
    order = list(range(n))
    for k in range(1, n):
        r = DRAWS[k - 1] % (k + 1)
        if r != k:
            order[r], order[k] = order[k], order[r]
    return order


def stdin_of(a, b, tail=""):
    return f"{len(a)}\n{' '.join(map(str, a))}\n{' '.join(map(str, b))}\n{tail}"


def lines(pairs):
    """Expected output of 1-based (i, j) pairs."""
    return "".join(f"{i} {j}\n" for i, j in pairs)


def parse(out):
    return [tuple(map(int, line.split())) for line in out.decode().splitlines()]


def all_pairs_model(a, b):
    """Every (distance, i, j) in ascending order, joined while both are free."""
    n = len(a)
    free_a, free_b, pairs = [True] * n, [True] * n, []
    for _, i, j in sorted((abs(a[i] - b[j]), i, j) for i in range(n) for j in range(n)):
        if free_a[i] and free_b[j]:
            free_a[i] = free_b[j] = False
            pairs.append((i + 1, j + 1))
    return pairs


def wrong_model(a, b):
    """Each a in the handling order takes the nearest remaining b: the first
    (value, index) not below its own (value, index), or the one before it when
    that one is strictly nearer."""
    remaining = sorted((v, j) for j, v in enumerate(b))
    pairs = []
    for i in handling_order(len(a)):
        v = a[i]
        k = bisect.bisect_left(remaining, (v, i))
        if k == len(remaining):
            k -= 1
        elif k > 0 and abs(remaining[k - 1][0] - v) < abs(remaining[k][0] - v):
            k -= 1
        pairs.append((i + 1, remaining.pop(k)[1] + 1))
    return pairs


def blocking_pairs(a, b, pairs):
    """The (i, j) that are both strictly nearer to each other than to their partners."""
    da = {i: abs(a[i - 1] - b[j - 1]) for i, j in pairs}
    db = {j: abs(a[i - 1] - b[j - 1]) for i, j in pairs}
    return [(i, j) for i in da for j in db
            if abs(a[i - 1] - b[j - 1]) < min(da[i], db[j])]


class ClosestPairing(ProgramTest):
    def check_pairing(self, program, a, b, pairs):
        n = len(a)
        self.assertEqual(len(pairs), n, program)
        self.assertEqual(sorted(i for i, _ in pairs), list(range(1, n + 1)), program)
        self.assertEqual(sorted(j for _, j in pairs), list(range(1, n + 1)), program)
        if program != WRONG:
            self.assertEqual(blocking_pairs(a, b, pairs), [], program)

    def check_line_order(self, program, a, b, pairs):
        if program == GAPS:
            # each line joins a closest pair among the elements still free
            left_a, left_b = set(range(1, len(a) + 1)), set(range(1, len(b) + 1))
            for i, j in pairs:
                nearest = min(abs(a[x - 1] - b[y - 1]) for x in left_a for y in left_b)
                self.assertEqual(abs(a[i - 1] - b[j - 1]), nearest, (program, i, j))
                left_a.remove(i)
                left_b.remove(j)
        elif program == PROPOSALS:
            self.assertEqual([j for _, j in pairs],
                             [j + 1 for _, j in sorted((v, j) for j, v in enumerate(b))])
        elif program == ALL_PAIRS:
            self.assertEqual(pairs, all_pairs_model(a, b))
        elif DRAWS is not None:
            self.assertEqual(pairs, wrong_model(a, b))

    def check_all_programs(self, a, b):
        """Every program's output on a; b: a full pairing, in its line order."""
        stdin = stdin_of(a, b)
        for program in STABLE + (WRONG,):
            with self.subTest(program=program, stdin=stdin):
                pairs = parse(self.output(program, stdin))
                self.check_pairing(program, a, b, pairs)
                self.check_line_order(program, a, b, pairs)

    def test_tie_breaks_across_programs(self):
        # a; b; then the lines of gaps, proposals, all_pairs; the shuffled
        # greedy program's lines follow from its handling order
        rows = [
            ((2, 2, 6), (2, 3, 5), [(2, 1), (1, 2), (3, 3)], [(1, 1), (2, 2), (3, 3)], [(1, 1), (2, 2), (3, 3)]),
            ((3, 1, 2), (2, 3, 1), [(1, 2), (2, 3), (3, 1)], [(2, 3), (3, 1), (1, 2)], [(1, 2), (2, 3), (3, 1)]),
            ((1, 1), (1, 1), [(2, 1), (1, 2)], [(2, 1), (1, 2)], [(1, 1), (2, 2)]),
            ((2, 10), (1, 3), [(1, 2), (2, 1)], [(1, 1), (2, 2)], [(1, 1), (2, 2)]),
            ((3, 1), (2, 50), [(2, 1), (1, 2)], [(2, 1), (1, 2)], [(1, 1), (2, 2)]),
            ((0, 10), (9, 12), [(2, 1), (1, 2)], [(2, 1), (1, 2)], [(2, 1), (1, 2)]),
            ((1, 2), (3, 4), [(2, 1), (1, 2)], [(2, 1), (1, 2)], [(2, 1), (1, 2)]),
            ((5,), (-7,), [(1, 1)], [(1, 1)], [(1, 1)]),
            ((-5, -1, 4), (0, -3, -3), [(2, 1), (1, 2), (3, 3)], [(1, 2), (3, 3), (2, 1)], [(2, 1), (1, 2), (3, 3)]),
        ]
        # the shuffled greedy program's pairs, given rank: 1-based a position
        # -> place in the handling order (None: by the model)
        wrong_rows = [
            lambda rank: [(1, 1), (2, 2), (3, 3)] if rank[1] < rank[2] else [(2, 1), (1, 2), (3, 3)],
            lambda rank: [(1, 2), (2, 3), (3, 1)],
            lambda rank: [(1, 1), (2, 2)] if rank[1] < rank[2] else [(2, 2), (1, 1)],
            lambda rank: [(1, 2), (2, 1)] if rank[1] < rank[2] else [(2, 2), (1, 1)],
            lambda rank: [(1, 1), (2, 2)] if rank[1] < rank[2] else [(2, 1), (1, 2)],
            lambda rank: [(1, 1), (2, 2)] if rank[1] < rank[2] else [(2, 1), (1, 2)],
            lambda rank: [(1, 1), (2, 2)] if rank[1] < rank[2] else [(2, 1), (1, 2)],
            lambda rank: [(1, 1)],
            None,
        ]
        cases = []
        for row, ((a, b, *stable), wrong) in enumerate(zip(rows, wrong_rows)):
            stdin = stdin_of(a, b, "3 1 2\n" if row == 1 else "")
            for program, pairs in zip(STABLE, stable):
                cases.append((program, stdin, lines(pairs)))
            if DRAWS is not None:
                order = handling_order(len(a))
                rank = {i + 1: r for r, i in enumerate(order)}
                expected = wrong(rank) if wrong else wrong_model(a, b)
                # lines in handling order
                expected.sort(key=lambda p: rank[p[0]])
                cases.append((WRONG, stdin, lines(expected)))
        # the second row carries input after its 2n-th value, which is not
        # read; nothing for an empty test, for input without a token and for
        # a negative n
        for program in STABLE + (WRONG,):
            cases.append((program, "0\n", ""))
            cases.append((program, "", ""))
            cases.append((program, " \n\t\n", ""))
            cases.append((program, "-3\n1 2 3\n", ""))
        self.table(cases)

    @unittest.skipIf(DRAWS is None, "the C library's rand is not reachable")
    def test_shuffled_greedy_is_unstable_where_an_early_a_takes_a_later_ones_b(self):
        # a_1 = 0 handled before a_2 = 10 takes b_1 = 9, which a_2 is nearer to
        a, b = (0, 10), (9, 12)
        pairs = parse(self.output(WRONG, stdin_of(a, b)))
        if handling_order(2) == [0, 1]:
            self.assertEqual(pairs, [(1, 1), (2, 2)])
            self.assertEqual(blocking_pairs(a, b, pairs), [(2, 1)])
        else:
            self.assertEqual(pairs, [(2, 1), (1, 2)])
        # on random inputs it prints unstable pairings, the others never do
        rng = seeded(4104)
        unstable = 0
        for _ in range(6):
            n = 12
            a = [rng.randint(0, 60) for _ in range(n)]
            b = [rng.randint(0, 60) for _ in range(n)]
            pairs = parse(self.output(WRONG, stdin_of(a, b)))
            self.check_pairing(WRONG, a, b, pairs)
            unstable += bool(blocking_pairs(a, b, pairs))
        self.assertGreater(unstable, 0)

    def test_random_ties(self):
        # few distinct values: many tied distances, equal values across lists
        rng = seeded(4101)
        for trial in range(20):
            n = rng.randint(1, 25)
            span = rng.choice([2, 5, 12, 1000])
            lo = rng.choice([0, -span, -10 ** 9])
            a = [rng.randint(lo, lo + span) for _ in range(n)]
            b = [rng.randint(lo, lo + span) for _ in range(n)]
            self.check_all_programs(a, b)

    def test_distinct_distances_give_one_pairing(self):
        rng = seeded(4102)
        trials = 0
        while trials < 10:
            n = rng.randint(2, 40)
            a = [rng.randint(-10 ** 9, 10 ** 9) for _ in range(n)]
            b = [rng.randint(-10 ** 9, 10 ** 9) for _ in range(n)]
            if len({abs(x - y) for x in a for y in b}) < n * n:
                continue
            trials += 1
            stdin = stdin_of(a, b)
            expected = sorted(all_pairs_model(a, b))
            for program in STABLE:
                with self.subTest(program=program, stdin=stdin):
                    pairs = parse(self.output(program, stdin))
                    self.assertEqual(sorted(pairs), expected)
                    self.check_line_order(program, a, b, pairs)

    def test_refused_inputs(self):
        # input, text of the one line on standard error; nothing is written
        # before the refusal, since every program writes its pairs at the end
        rows = [
            ("x\n", "n is not a number in range"),
            ("12345678901234567890\n", "n is not a number in range"),
            ("-12345678901234567890\n", "n is not a number in range"),
            ("2 5", "input ends before a_2 of 2"),
            ("3\n1 2 3\n4 5\n", "input ends before b_3 of 3"),
            ("2\n1 x\n3 4\n", "a_2 of 2 is not a number in range"),
            ("2\n1 2\n3 2147483648\n", "b_2 of 2 is not a number in range"),
            ("2\n1 2\n3 -2147483649\n", "b_2 of 2 is not a number in range"),
            # a count far beyond its values is refused at once, without
            # memory taken for the count
            ("2147483647\n1 2 3\n", "input ends before a_4 of 2147483647"),
            # 32-bit distances hold values at most 2147483647 apart; the
            # first positions of the smallest and the largest value are named
            ("2\n-2147483648 0\n1 5\n", "a_1 = -2147483648 and b_2 = 5 are more than 2147483647 apart"),
            ("1\n2147483647\n-1\n", "b_1 = -1 and a_1 = 2147483647 are more than 2147483647 apart"),
            ("3\n7 -2147483648 7\n-2147483648 8 8\n", "a_2 = -2147483648 and b_2 = 8 are more than"),
            # the span is checked once all values are read: a later missing
            # value is what gets named
            ("2\n-2147483648 2147483647\n0\n", "input ends before b_2 of 2"),
        ]
        self.refusals([(program, stdin, b"", says)
                       for program in STABLE + (WRONG,) for stdin, says in rows])

    def test_values_exactly_2147483647_apart(self):
        # the widest span that the 32-bit distances hold, at both ends of int
        rng = seeded(4105)
        for lo in (-2 ** 31, 0):
            hi = lo + 2 ** 31 - 1
            for _ in range(3):
                n = rng.randint(2, 9)
                pool = [lo, lo + 1, hi - 1, hi, lo + 2 ** 30]
                a = [rng.choice(pool) for _ in range(n)]
                b = [rng.choice(pool) for _ in range(n)]
                a[0], b[-1] = lo, hi
                self.check_all_programs(a, b)

    def test_large_input_cut_short_is_refused_quickly(self):
        # full a, half of b: every program stops where the values end
        # instead of pairing missing values as zeros (the exhaustive one
        # before it builds its n*n records)
        rng = seeded(4106)
        n = 100000
        a = " ".join(str(rng.randint(-10 ** 9, 10 ** 9)) for _ in range(n))
        b = " ".join(str(rng.randint(-10 ** 9, 10 ** 9)) for _ in range(n // 2))
        stdin = f"{n}\n{a}\n{b}\n"
        for program in STABLE + (WRONG,):
            with self.subTest(program=program):
                self.expect_refused(program, stdin, says=f"input ends before b_{n // 2 + 1} of {n}",
                                    timeout=5)

    def test_larger_inputs(self):
        # long runs of equal values and values far apart within 32 bits
        rng = seeded(4103)
        n = 400
        a = [rng.choice([rng.randint(0, 20), rng.randint(-10 ** 9, 10 ** 9)]) for _ in range(n)]
        b = [rng.choice([rng.randint(0, 20), rng.randint(-10 ** 9, 10 ** 9)]) for _ in range(n)]
        stdin = stdin_of(a, b)
        for program in STABLE + (WRONG,):
            with self.subTest(program=program):
                pairs = parse(self.output(program, stdin))
                self.check_pairing(program, a, b, pairs)
                if program != GAPS:
                    self.check_line_order(program, a, b, pairs)


if __name__ == "__main__":
    main()
