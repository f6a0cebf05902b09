"""Rod passage: the bisecting solver and the grid writer that feeds it."""
import os
import sys
from collections import deque

from harness import ProgramTest, main, run, seeded

# the serpentine corridor is the benchmark's, so both run the same grid
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "bench"))
from inputs import serpentine  # noqa: E402

SOLVER = "rod_passage_bisect"
WRITER = "rod_passage_grid_writer"


def grid_text(rows):
    return f"{len(rows)} {len(rows[0])}\n" + "".join(r + "\n" for r in rows)


def longest_rod(rows):
    """The greatest passing rod length, by the rules stated on cells: a
    placement is valid when all of its cells lie in the grid and are '.';
    moves are slides by one cell and quarter turns about either end cell."""
    n, m = len(rows), len(rows[0])

    def cells(x, y, t, k):
        return [(x + d, y) if t == 0 else (x, y + d) for d in range(k)]

    def valid(p, k):
        return all(0 <= i < n and 0 <= j < m and rows[i][j] == "." for i, j in cells(*p, k))

    def moves(x, y, t, k):
        ends = [cells(x, y, t, k)[0], cells(x, y, t, k)[-1]]
        if t == 0:  # turn into the row of an end cell, to its left or right
            turns = [(i, j - k + 1, 1) for i, j in ends] + [(i, j, 1) for i, j in ends]
            return turns + [(x + 1, y, 0), (x - 1, y, 0)]
        turns = [(i - k + 1, j, 0) for i, j in ends] + [(i, j, 0) for i, j in ends]
        return turns + [(x, y + 1, 1), (x, y - 1, 1)]

    def passes(k):
        todo = deque(p for p in ((x, 0, 0) for x in range(n)) if valid(p, k))
        seen = set(todo)
        while todo:
            p = todo.popleft()
            if p[1] == m - 1 and p[2] == 0:
                return True
            for q in moves(*p, k):
                if q not in seen and valid(q, k):
                    seen.add(q)
                    todo.append(q)
        return False

    return max([k for k in range(1, min(n, m) + 1) if passes(k)], default=0)


def written_grid(n, m, k):
    """The writer's grid as the set of its free cells."""
    free = {(0, j) for j in range(m - 2)} | {(0, m - 1)}
    free |= {(i, j) for i in range(k) for j in (0, m - 3, m - 1)}
    free |= {(k - 1, j) for j in range(m - k - 2, m)}
    return ["".join("." if (i, j) in free else "#" for j in range(m)) for i in range(n)]


class RodPassageSolver(ProgramTest):
    def test_edge_cases(self):
        self.table([(SOLVER, stdin, out) for stdin, out in [
            # turns test only the target's cells: past the blocked centre
            ("3 3\n...\n.#.\n...\n", "3\n"),
            # turns about the bottom cell; items separated by any white space
            ("4\t4 .#..\n\n....\t..#.  ....", "4\n"),
            ("3 5\n.#...\n...#.\n#....\n", "2\n"),
            ("3 1\n.\n.\n.\n", "1\n"),
            ("1 4\n....\n", "1\n"),
            ("1 4\n..#.\n", "0\n"),
            ("1 2\n..#\n", "1\n"),  # characters past m are ignored
            ("3 3\n#..\n#..\n#..\n", "0\n"),
            # a horizontal rod of 2 reaches the last column, a vertical one cannot
            ("2 3\n...\n..#\n", "1\n"),
            ("0 5\n", "0\n"),
            # no token at all is a grid of no rows
            ("", "0\n"),
            (" \n\t", "0\n"),
            # sizes of 0 or below test no rod; n rows are still read
            ("-1 5\n", "0\n"),
            ("-2147483648 -2147483648\n", "0\n"),
            ("2 -3\n#\n.\n", "0\n"),
            ("3 0\n.\n.\n.\n", "0\n"),
            (grid_text(["........#.", ".######.#.", ".######.#.", ".###......",
                        "##########", "##########"]), "4\n"),
            # only '.' is free in the first row of the column counts and the
            # first column of the row counts; elsewhere anything but '#' is
            ("1 3\n.x.\n", "1\n"),
            ("2 2\n.x\n..\n", "1\n"),
            ("2 2\n..\nx.\n", "2\n"),
            ("2 2\n#.\nx.\n", "0\n"),
        ]])

    def test_random_grids_match_the_cell_rules(self):
        r = seeded(5101)
        for _ in range(60):
            n, m = r.randint(1, 7), r.randint(1, 7)
            wall = r.choice([0.05, 0.15, 0.3, 0.45])
            rows = ["".join("#" if r.random() < wall else "." for _ in range(m))
                    for _ in range(n)]
            with self.subTest(rows=rows):
                self.expect(SOLVER, grid_text(rows), f"{longest_rod(rows)}\n")

    def test_serpentines_match_the_cell_rules(self):
        # both parities of n, and each end of the last even row as the way out
        for n, m in [(1, 3), (2, 3), (3, 4), (4, 5), (5, 3), (6, 6), (7, 5), (8, 4), (9, 7)]:
            rows = serpentine(n, m)
            with self.subTest(rows=rows):
                self.assertEqual(longest_rod(rows), 1)
                self.expect(SOLVER, grid_text(rows), "1\n")

    def test_deep_searches_under_an_ordinary_stack_limit(self):
        # searches whose path of placements runs tens of thousands deep
        open_grid = ["." * 301] + ["#" + "." * 300] * 300
        for rows, answer in [(serpentine(301, 301), 1), (serpentine(300, 301), 1),
                             (serpentine(299, 301), 1), (open_grid, 1), (["." * 301] * 301, 301)]:
            with self.subTest(rows=rows[:3]):
                res = run(SOLVER, grid_text(rows), limits="ulimit -s 8192")
                self.assertEqual((res.out, res.rc), (f"{answer}\n".encode(), 0), res.err[-400:])


class RodPassageSolverRefusals(ProgramTest):
    def test_input_beyond_the_tables_or_cut_short(self):
        free_302 = "." * 302 + "\n"
        self.refusals([(SOLVER, stdin, b"", f"{SOLVER}: {says}\n") for stdin, says in [
            # 301 rows and columns are the tables' size
            ("302 3\n" + "...\n" * 302, "n = 302 is above 301"),
            ("2147483647 1\n", "n = 2147483647 is above 301"),
            ("3 302\n" + free_302 * 3, "m = 302 is above 301"),
            ("0 302\n", "m = 302 is above 301"),
            ("-5 2147483647\n", "m = 2147483647 is above 301"),
            # input that ends early
            ("0", "input ends before m"),
            ("3\n", "input ends before m"),
            ("3 3\n...\n...\n", "input ends before row 3 of 3"),
            ("2 -1\n", "input ends before row 1 of 2"),
            # a row token must hold at least m characters
            ("2 3\n...\n..\n", "row 2 of 2 has length 2, below m = 3"),
            ("3 301\n" + "." * 301 + "\n.\n", "row 2 of 3 has length 1, below m = 301"),
            # the sizes must be numbers that fit an int
            ("x 3\n", "n is not a number in range"),
            ("3 y\n...\n", "m is not a number in range"),
            ("99999999999999999999 3\n", "n is not a number in range"),
            ("3 -2147483649\n", "m is not a number in range"),
        ]])


class RodPassageGridWriter(ProgramTest):
    def test_edge_cases(self):
        for args, rows in [
            ((6, 10, 4), ["........#.", ".######.#.", ".######.#.", ".###......",
                          "##########", "##########"]),
            ((2, 3, 1), ["...", "###"]),
            ((3, 4, 2), ["..#.", "....", "####"]),
            ((4, 6, 4), ["....#.", ".##.#.", ".##.#.", "......"]),
            ((5, 6, 1), ["......"] + ["######"] * 4),
        ]:
            with self.subTest(args=args):
                self.expect(WRITER, "", grid_text(rows), args=args)

    def test_arguments_are_read_like_atoi(self):
        # leading blanks and a sign are accepted, trailing text is dropped,
        # and arguments after the third change nothing
        self.expect(WRITER, "", grid_text(written_grid(6, 10, 4)), args=(" 6", "+10", "4x", "9"))

    def test_bad_arguments(self):
        for args in [(), (3, 4), (0, 3, 1), (-1, 3, 1), ("x", 5, 1), (3, 5, 0),
                     (2, 5, 3), (3, 4, 3), (3, 2, 1), (3, 5, 2147483647), (3, -2147483648, 1),
                     # values beyond int (4294967297 and -4294967295 hold 1 in their low 32 bits)
                     (4294967297, 5, 1), (3, 5, 18446744073709551617), (3, 5, -4294967295),
                     (99999999999999999999, 5, 1), (3, -99999999999999999999, 1), (2147483648, 5, 1)]:
            with self.subTest(args=args):
                res = run(WRITER, "", args)
                self.assertEqual((res.rc, res.out), (2, b""))
                self.assertTrue(res.err.startswith(b"usage: ") and res.err.count(b"\n") == 1, res.err)

    def test_solver_answers_the_written_k(self):
        r = seeded(6101)
        cases = [(301, 301, 301 - 2), (301, 301, 1), (301, 301, 150), (1, 3, 1), (301, 3, 1)]
        for _ in range(30):
            n = r.randint(1, 301)
            k = r.randint(1, min(n, 299))
            cases.append((n, r.randint(k + 2, 301), k))
        for n, m, k in cases:
            with self.subTest(n=n, m=m, k=k):
                grid = self.output(WRITER, "", (n, m, k))
                self.assertEqual(grid, grid_text(written_grid(n, m, k)).encode())
                self.assertEqual(self.output(SOLVER, grid), f"{k}\n".encode())


if __name__ == "__main__":
    main()
