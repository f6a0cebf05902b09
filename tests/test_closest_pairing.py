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
        # read; nothing for an empty test; a missing value reads as 0
        for program in STABLE + (WRONG,):
            cases.append((program, "0\n", ""))
            cases.append((program, "", ""))
            cases.append((program, "-3\n1 2 3\n", ""))
        cases += [(GAPS, "2 5", "2 1\n1 2\n"), (PROPOSALS, "2 5", "1 1\n2 2\n"),
                  (ALL_PAIRS, "2 5", "2 1\n1 2\n")]
        if DRAWS is not None:
            cases.append((WRONG, "2 5", lines(wrong_model((5, 0), (0, 0)))))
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
            stdin = stdin_of(a, b)
            for program in STABLE + (WRONG,):
                with self.subTest(program=program, stdin=stdin):
                    pairs = parse(self.output(program, stdin))
                    self.check_pairing(program, a, b, pairs)
                    self.check_line_order(program, a, b, pairs)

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
