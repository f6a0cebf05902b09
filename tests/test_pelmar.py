"""Ring order: the five programs that order points by max(|x|, |y|)."""
from harness import ProgramTest, main, seeded

TREE = "pelmar_tree"
SORT = "pelmar_sort"
WRONG_X = "pelmar_sort_wrong_x"
WRONG_Y = "pelmar_sort_wrong_y"
STREAM = "pelmar_stream"
PROGRAMS = (TREE, SORT, WRONG_X, WRONG_Y, STREAM)

INT_MIN = -2**31


def printed(program, answer):
    """Output bytes of an answer: None (n = 0), -1, or a list of 1-based indices."""
    if answer is None:
        return b""
    if program == STREAM:
        text = "-1" if answer == -1 else "".join(f"{i} " for i in answer)
    else:
        text = "-1\n" if answer == -1 else " ".join(map(str, answer)) + "\n"
    return text.encode()


def parsed(program, out):
    """Inverse of printed."""
    if out == b"":
        return None
    if program != STREAM:
        assert out.endswith(b"\n") and out.count(b"\n") == 1, out
    values = list(map(int, out.split()))
    return -1 if values == [-1] else values


def wabs(v):
    # 32-bit two's-complement negation: |-2^31| stays -2^31
    return v if v >= 0 or v == INT_MIN else -v


KEYS = {
    TREE: lambda x, y: max(wabs(x), wabs(y)),
    SORT: lambda x, y: max(wabs(x), wabs(y)),
    STREAM: lambda x, y: max(wabs(x), wabs(y)),
    WRONG_X: lambda x, y: max(x, wabs(y)),
    WRONG_Y: lambda x, y: max(wabs(x), y),
}


def model(program, points):
    """Expected answer, equal keys in input order (what the sorts do up to 16 points)."""
    if not points:
        return None
    key = KEYS[program]
    order = sorted(range(len(points)), key=lambda i: (key(*points[i]), i))
    keys = [key(*points[i]) for i in order]
    if program == TREE:
        ok = all(k - p > 0 for p, k in enumerate(keys))
    else:
        ok = all((k != 0) if p == 0 else (p < k) for p, k in enumerate(keys))
    return [i + 1 for i in order] if ok else -1


def text(points):
    return f"{len(points)}\n" + "".join(f"{x} {y}\n" for x, y in points)


def deviates(program, x, y):
    """A point whose variant key differs from its ring."""
    if program == WRONG_X:
        return -2147483647 <= x <= -1 and wabs(x) > wabs(y)
    if program == WRONG_Y:
        return -2147483647 <= y <= -1 and wabs(y) > wabs(x)
    return False


class RingOrder(ProgramTest):
    def test_edge_cases(self):
        # input, then the answer of pelmar_sort and the programs that differ from it
        rows = [
            ("", None, {}),
            (" \n\t\n", None, {}),
            ("0\n", None, {}),
            ("0\n1 1\n", None, {}),
            ("1\n0 0\n", -1, {}),
            ("1\n1 0\n", [1], {}),
            ("2\n1 0\n1 1\n", -1, {}),
            ("3\n0 3\n2 -1\n-1 1\n", [3, 2, 1], {}),
            ("3 0 3\t2 -1\n\n-1\r\n1", [3, 2, 1], {}),
            # the failure at the last position leaves no index written
            ("3\n1 0\n2 0\n2 0\n", -1, {}),
            # one coordinate -2^31: the other one's absolute value is the ring
            ("3\n-2147483648 5\n6 0\n4 0\n", [3, 1, 2], {}),
            ("3\n5 -2147483648\n6 0\n-4 0\n", [3, 1, 2], {WRONG_X: -1}),
            ("2\n2147483647 0\n-2147483647 1\n", [1, 2], {WRONG_X: [2, 1]}),
            # (-2^31, -2^31): ring -2^31, first in every order
            ("1\n-2147483648 -2147483648\n", [1], {TREE: -1}),
            ("2\n-2147483648 -2147483648\n5 0\n", [1, 2], {TREE: -1}),
            ("2\n5 0\n-2147483648 -2147483648\n", [2, 1], {TREE: -1}),
            ("2\n-2147483648 -2147483648\n-2147483648 -2147483648\n", -1, {}),
            # the variants' keys drop below the ring
            ("1\n-1 0\n", [1], {WRONG_X: -1}),
            ("2\n-5 1\n3 0\n", [2, 1], {WRONG_X: [1, 2]}),
            ("1\n0 -1\n", [1], {WRONG_Y: -1}),
            ("2\n1 -5\n0 3\n", [2, 1], {WRONG_Y: [1, 2]}),
            ("3\n2 0\n0 -2\n3 3\n", [1, 2, 3], {WRONG_Y: -1}),
            # x itself as the key when y is -2^31: a negative key passes at position 0 only
            ("2\n-3 -2147483648\n2 0\n", [2, 1], {WRONG_X: [1, 2]}),
            ("2\n-3 -2147483648\n1 0\n", [2, 1], {WRONG_X: -1}),
            ("2\n-2147483648 -3\n2 0\n", [2, 1], {WRONG_Y: [1, 2]}),
        ]
        cases = []
        for stdin, answer, other in rows:
            for program in PROGRAMS:
                cases.append((program, stdin, printed(program, other.get(program, answer))))
        self.table(cases)

    def test_equal_rings_up_to_16_points_keep_input_order(self):
        # 16 points on the rings 16 to 19, sign and axis mixed: every program
        # prints the tree's order, equal rings by input index
        rng = seeded(7016)
        points = []
        for _ in range(16):
            r = rng.randint(16, 19)
            o = rng.randint(-r, r)
            x, y = (r, o) if rng.random() < 0.5 else (o, r)
            points.append((x, y))
        stdin = text(points)
        expected = model(TREE, points)
        self.assertNotEqual(expected, -1)
        self.table([(program, stdin, printed(program, expected)) for program in (TREE, SORT, STREAM)])

    def test_seventeen_equal_points(self):
        stdin = text([(17, 0)] * 17)
        shuffled = [9, 17, 16, 15, 14, 13, 12, 11, 10, 1, 8, 7, 6, 5, 4, 3, 2]
        self.table([(TREE, stdin, printed(TREE, list(range(1, 18))))] +
                   [(program, stdin, printed(program, shuffled))
                    for program in (SORT, WRONG_X, WRONG_Y, STREAM)])

    def test_random_relations(self):
        rng = seeded(7101)
        extremes = [INT_MIN, INT_MIN + 1, 2**31 - 1, -1, 0, 1]
        tie_orders_differ = False
        for trial in range(36):
            n = rng.randint(0, 40) if trial % 3 else rng.randint(17, 60)
            if trial % 3 == 0:
                # many equal rings, all passing: the sorts' order of ties shows
                lo = n
                coord = lambda: rng.choice((1, -1)) * rng.randint(lo, lo + 2)
            else:
                # a narrower range fails the check more often
                m = n + 3 if trial % 3 == 1 else n // 2 + 2
                coord = lambda: (rng.choice(extremes) if rng.random() < 0.08
                                 else rng.randint(-m, m))
            points = [(coord(), coord()) for _ in range(n)]
            # no negative x (or y): that variant has no point to deviate on
            if trial % 4 == 1:
                points = [(x, wabs(y)) for x, y in points]
            if trial % 4 == 3:
                points = [(wabs(x), y) for x, y in points]
            if trial % 6 == 1 and n:
                points[rng.randrange(n)] = (INT_MIN, INT_MIN)
            stdin = text(points)
            with self.subTest(points=points):
                got = {p: parsed(p, self.output(p, stdin)) for p in PROGRAMS}
                # the stream program shares key, sort and check with pelmar_sort
                self.assertEqual(got[STREAM], got[SORT])
                self.assertEqual(got[TREE], model(TREE, points))
                for program in (SORT, WRONG_X, WRONG_Y):
                    expected = model(program, points)
                    answer = got[program]
                    if n <= 16 or expected in (None, -1):
                        self.assertEqual(answer, expected, program)
                    else:
                        # from 17 points on only the sequence of keys is fixed
                        key = KEYS[program]
                        self.assertIsInstance(answer, list, program)
                        self.assertEqual(sorted(answer), list(range(1, n + 1)), program)
                        self.assertEqual([key(*points[i - 1]) for i in answer],
                                         [key(*points[i - 1]) for i in expected], program)
                # where the tree and the sort agree, and where the variants match the sort
                if (INT_MIN, INT_MIN) not in points:
                    if n <= 16:
                        self.assertEqual(got[TREE], got[SORT])
                    else:
                        self.assertEqual(got[TREE] == -1, got[SORT] == -1)
                        tie_orders_differ |= got[TREE] != got[SORT]
                for program in (WRONG_X, WRONG_Y):
                    if not any(deviates(program, x, y) for x, y in points):
                        self.assertEqual(got[program], got[SORT], program)
        self.assertTrue(tie_orders_differ)

    def test_refused_inputs(self):
        # every point is read before anything is written, so a refusal
        # leaves standard output empty
        rows = [
            ("-1\n", "n = -1 is negative"),
            ("-2147483648\n3 0\n", "n = -2147483648 is negative"),
            ("n\n", "n is not a number in range"),
            ("1\n", "input ends before point 1 of 1"),
            ("3\n5 0\n", "input ends before point 2 of 3"),
            ("3\n5 0\n7", "input ends before point 2 of 3"),
            ("1\nx 1\n", "point 1 of 1 is not a number in range"),
            ("2\n1 0\n1 y\n", "point 2 of 2 is not a number in range"),
            ("2\n1 0\n1.5 1\n", "point 2 of 2 is not a number in range"),
            # a count far beyond the points that follow: refused at the end of
            # the input, within the run's memory limit
            ("2147483647\n1 2\n", "input ends before point 2 of 2147483647"),
            (text([(i, -i) for i in range(1, 20001)]).replace("20000\n", "2147483647\n", 1),
             "input ends before point 20001 of 2147483647"),
        ]
        self.refusals([(program, stdin, b"", says) for stdin, says in rows for program in PROGRAMS])

    def test_stream_refuses_coordinates_beyond_32_bits(self):
        self.refusals([
            (STREAM, "2\n4294967297 0\n3 0\n", b"", "point 1 of 2 is not a number in range"),
            (STREAM, "2\n3 0\n1 -2147483649\n", b"", "point 2 of 2 is not a number in range"),
            (STREAM, "2147483648\n", b"", "n is not a number in range"),
        ])


if __name__ == "__main__":
    main()
