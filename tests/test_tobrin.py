"""Square-plus-one factors: the root table, the three sieves and trial division."""
import re
import select
import signal
import subprocess
import os

from harness import PROGRAM_DIR, ProgramTest, describe, main, run, seeded

ROOTS = "tobrin_roots"
UPTO1000 = "tobrin_upto1000"
UPTO5000 = "tobrin_upto5000"
WRONG = "tobrin_wrong"
TRIAL = "tobrin_trial"
SIEVES = (UPTO1000, UPTO5000, WRONG)
ALL = (ROOTS, TRIAL) + SIEVES

# The largest x each program serves (the trial division serves every int).
SERVES = {ROOTS: 1000099, UPTO1000: 1000, UPTO5000: 5000, WRONG: 1000009, TRIAL: 2 ** 31 - 1}

COUNT_LINE = b"There are 39178 primes\n"

# glibc: "<program>: <file>:<line>: <function>: Assertion `<expr>' failed."
ASSERTION = re.compile(rb"^(?P<program>[^\n]*?): (?P<file>[^:\n]+):(?P<line>\d+): "
                       rb"(?P<function>[^\n]*?): Assertion `(?P<expr>[^\n]*)' failed\.$",
                       re.MULTILINE)


def queries(xs):
    return f"{len(xs)}\n" + " ".join(map(str, xs)) + "\n"


def split(x, a):
    return f"{a} {(x * x + 1) // a}"


def is_prime(n):
    """Deterministic Miller-Rabin for n below 3.3e24."""
    if n < 2:
        return False
    bases = (2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37)
    for p in bases:
        if n % p == 0:
            return n == p
    d, s = n - 1, 0
    while d % 2 == 0:
        d, s = d // 2, s + 1
    for a in bases:
        y = pow(a, d, n)
        if y in (1, n - 1):
            continue
        for _ in range(s - 1):
            y = y * y % n
            if y == n - 1:
                break
        else:
            return False
    return True


# x: (line of tobrin_roots and tobrin_trial, line of the three sieves)
EDGES = {
    0: ("-1", "-1 -1"),
    1: ("-1", "-1"),
    2: ("-1", "-1"),
    4: ("-1", "-1"),
    6: ("-1", "-1"),
    10: ("-1", "-1"),
    3: ("2 5", "2 5"),
    5: ("2 13", "2 13"),
    8: ("5 13", "5 13"),
    12: ("5 29", "5 29"),
    174: (split(174, 13), split(174, 17)),
    450: (split(450, 13), split(450, 37)),
    560: (split(560, 53), split(560, 61)),
    616: (split(616, 13), split(616, 17)),
    684: (split(684, 13), split(684, 17)),
    924: (split(924, 53), split(924, 181)),
    1000: (split(1000, 101), split(1000, 101)),
    1001: (split(1001, 2), split(1001, 2)),
    1004: ("-1", "-1"),
    5000: (split(5000, 13), split(5000, 13)),
    1000009: (split(1000009, 2), split(1000009, 2)),
    1000098: (split(1000098, 5), None),
    1000099: (split(1000099, 2), None),
}
# Only the trial division serves these.
TRIAL_ONLY = {
    -5: "-1",
    -2147483648: "-1",
    2 ** 16 + 1: split(2 ** 16 + 1, 2),
    2 ** 31 - 1: split(2 ** 31 - 1, 2),
    1000100: split(1000100, 24877),
    2000000: split(2000000, 277),
}


def check_split(test, program, x, line):
    """A two-number line is a * b = x*x + 1 with a prime and 1 < a < b."""
    a, b = map(int, line.split())
    test.assertEqual(a * b, x * x + 1, f"{program} x={x}: {line}")
    test.assertTrue(1 < a < b, f"{program} x={x}: {line}")
    test.assertTrue(is_prime(a), f"{program} x={x}: {line}")
    return a


class Queries(ProgramTest):
    def answers(self, program, xs):
        """The answer lines of one run on the queries xs."""
        lines = self.output(program, queries(xs)).decode().split("\n")
        self.assertEqual(lines[-1], "")
        self.assertEqual(len(lines) - 1, len(xs))
        return lines[:-1]


class SquarePlusOne(Queries):
    def test_edge_cases(self):
        rows = []
        for program in ALL:
            xs = [x for x, lines in EDGES.items()
                  if x <= SERVES[program] and lines[program in SIEVES] is not None]
            expected = "".join(EDGES[x][program in SIEVES] + "\n" for x in xs)
            if program == TRIAL:
                xs += list(TRIAL_ONLY)
                expected += "".join(line + "\n" for line in TRIAL_ONLY.values())
            rows.append((program, queries(xs), expected))
            rows.append((program, "3 3 0 174\n", "2 5\n" + EDGES[0][program in SIEVES] + "\n"
                         + EDGES[174][program in SIEVES] + "\n"))
            # no queries, no answer lines; extra values are left unread
            rows.append((program, "0\n", ""))
            rows.append((program, "-3 5 8\n", ""))
            # no count at all is a count of 0
            rows.append((program, "", ""))
            rows.append((program, " \n\t\n", ""))
        # any white space separates the numbers
        rows.append((WRONG, "2\n\t3\r\n  8", "2 5\n5 13\n"))
        rows.append((ROOTS, " 2\n\t3\r\n  8", "2 5\n5 13\n"))
        self.table(rows)

    def test_roots_count_line_comes_before_any_input(self):
        p = subprocess.Popen([os.path.join(PROGRAM_DIR, ROOTS)], stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            ready, _, _ = select.select([p.stderr], [], [], 60)
            self.assertTrue(ready, "no count line while standard input stays open")
            self.assertEqual(p.stderr.readline(), COUNT_LINE)
            out, err = p.communicate(b"1 8\n", timeout=60)
        finally:
            if p.poll() is None:
                p.kill()
                p.wait()
        self.assertEqual((out, err, p.returncode), (b"5 13\n", b"", 0))
        for stdin in ("", "0\n", "2 3 174\n"):
            self.assertEqual(run(ROOTS, stdin).err, COUNT_LINE)

    def assert_fails(self, program, stdin, line, expr):
        r = run(program, stdin)
        self.assertEqual(r.rc, -signal.SIGABRT, f"{program} on {stdin!r}: {r.err!r}")
        # the abort loses the answers still buffered in the pipe
        self.assertEqual(r.out, b"")
        m = ASSERTION.search(r.err)
        self.assertIsNotNone(m, r.err)
        self.assertEqual(os.path.basename(m["program"]), program.encode())
        self.assertEqual(m["file"], f"tobrin/{program}.cpp".encode())
        self.assertEqual(int(m["line"]), line)
        self.assertEqual(m["expr"], expr.encode())

    def test_asserted_bounds(self):
        self.assert_fails(UPTO1000, "1001\n", 24, "q <= 1000")
        self.assert_fails(UPTO1000, "1001\n" + "3\n" * 1001, 24, "q <= 1000")
        self.assert_fails(UPTO1000, "2\n5 1001\n", 28, "x <= 1000")
        self.assert_fails(UPTO5000, "3\n5 5000 5001\n", 27, "x <= 5000")
        # the asserts come before every refusal of the value they check: q is
        # checked before any x is read, an x above the bound is never refused
        self.assert_fails(UPTO1000, "2147483647\n5\n", 24, "q <= 1000")
        self.assert_fails(UPTO1000, "1001\n-1 x\n", 24, "q <= 1000")
        self.assert_fails(UPTO1000, "3\n5 2147483647 -1\n", 28, "x <= 1000")
        self.assert_fails(UPTO5000, "2\n2147483647 -1\n", 27, "x <= 5000")
        # the bounds hold exactly up to their limits
        self.expect(UPTO1000, queries([1000] * 1000), (split(1000, 101) + "\n") * 1000)
        both = split(5, 2) + "\n" + split(1001, 2) + "\n"
        self.expect(UPTO5000, "2\n5 1001\n", both)
        self.expect(WRONG, "2\n5 1001\n", both)
        self.expect(WRONG, "1\n5001\n", split(5001, 2) + "\n")

    def check_lines(self, program, xs, lines):
        """Two-number lines are splits; -1 exactly when no split exists."""
        for x, line in zip(xs, lines):
            if program in SIEVES and x == 0:
                self.assertEqual(line, "-1 -1")
            elif line == "-1":
                self.assertTrue(x <= 1 or is_prime(x * x + 1), f"{program} x={x}")
            else:
                check_split(self, program, x, line)
                self.assertFalse(is_prime(x * x + 1), f"{program} x={x}")

    def test_small_x_all_programs(self):
        # every x up to 5000: the reference and the trial division agree byte for
        # byte, the three sieves agree with each other, and the sieves differ from
        # the reference only at x = 0 and where a larger prime factor has the
        # smaller residue (6 such x up to 1000, 46 up to 5000)
        xs = list(range(5001))
        got = {p: self.answers(p, xs) for p in (ROOTS, TRIAL, UPTO5000, WRONG)}
        got[UPTO1000] = self.answers(UPTO1000, xs[1:1001])
        self.assertEqual(got[TRIAL], got[ROOTS])
        self.assertEqual(got[WRONG], got[UPTO5000])
        self.assertEqual(got[UPTO1000], got[WRONG][1:1001])
        for program in (ROOTS, WRONG):
            self.check_lines(program, xs, got[program])
        differ = []
        for x in xs[1:]:
            mine, ref = got[WRONG][x], got[ROOTS][x]
            if mine != ref:
                differ.append(x)
                a, b = int(mine.split()[0]), int(ref.split()[0])
                # the reference's prime is the smaller, the sieve's has the smaller residue
                self.assertLess(b, a)
                self.assertLess(x % a, x % b)
        self.assertEqual([x for x in differ if x <= 1000], [174, 450, 560, 616, 684, 924])
        self.assertEqual(len(differ), 46)

    def test_random_large_x(self):
        rng = seeded(8101)
        xs = [rng.randint(0, 1000099) for _ in range(300)] + [rng.randint(999000, 1000099)
                                                              for _ in range(60)]
        roots = self.answers(ROOTS, xs)
        self.assertEqual(self.answers(TRIAL, xs), roots)
        self.check_lines(ROOTS, xs, roots)
        # the sieve: where its prime is the smallest one, the same line
        xs = [x for x in xs if x <= 1000009]
        wrong = self.answers(WRONG, xs)
        self.check_lines(WRONG, xs, wrong)
        ref = dict(zip(xs, roots))
        for x, line in zip(xs, wrong):
            if line != ref[x] and x:
                a, b = int(line.split()[0]), int(ref[x].split()[0])
                self.assertLess(b, a)
                self.assertLess(x % a, x % b)
        # trial division beyond the tables: splits, and -1 only for a prime
        xs = [rng.randint(1000100, 3000000) for _ in range(40)]
        self.check_lines(TRIAL, xs, self.answers(TRIAL, xs))


def answer_lines(program, xs):
    """The expected lines of the served x in xs, from the edge table."""
    return "".join(EDGES[x][program in SIEVES] + "\n" for x in xs)


class Refusals(Queries):
    def assert_refused(self, program, stdin, before, message):
        """The answers before the fault on stdout, then status 1 and the one
        line '<program>: <message>' on stderr (after tobrin_roots's count line)."""
        r = self.expect_refused(program, stdin, before=before, err_before=COUNT_LINE if program == ROOTS else b"")
        self.assertEqual(r.err.splitlines()[-1], f"{program}: {message}".encode())

    def check(self, rows):
        for program, stdin, before, message in rows:
            with self.subTest(program=program, stdin=describe(stdin)):
                self.assert_refused(program, stdin, before, message)

    def test_input_ends_early_or_is_no_number(self):
        rows = []
        for program in ALL:
            rows += [
                (program, "2\n", "", "input ends before query 1 of 2"),
                (program, "3\n3 8\n", answer_lines(program, [3, 8]), "input ends before query 3 of 3"),
                (program, "q\n3\n", "", "q is not a number in range"),
                (program, "-\n", "", "q is not a number in range"),
                (program, "3\n3 eight 8\n", answer_lines(program, [3]), "query 2 of 3 is not a number in range"),
                # a number is read as far as its digits go
                (program, "3\n3 8.5 3\n", answer_lines(program, [3, 8]), "query 3 of 3 is not a number in range"),
            ]
            if program != UPTO1000:
                # a huge count is refused where the input ends, at once
                rows.append((program, "2147483647\n3 8", answer_lines(program, [3, 8]),
                             "input ends before query 3 of 2147483647"))
        # the stream reader also refuses a number beyond the 32-bit range
        rows += [
            (ROOTS, "99999999999999999999\n3\n", "", "q is not a number in range"),
            (ROOTS, "2\n3 2147483648\n", "2 5\n", "query 2 of 2 is not a number in range"),
            (ROOTS, "2\n3 -2147483649\n", "2 5\n", "query 2 of 2 is not a number in range"),
        ]
        self.check(rows)

    def test_x_outside_the_table(self):
        rows = [
            # a negative x, which passes the subtask's assert
            (UPTO1000, "1 -1\n", "", "query 1: x = -1 is outside 0..1000"),
            (ROOTS, "1 -7\n", "", "query 1: x = -7 is outside 0..1000099"),
        ]
        for program in (ROOTS,) + SIEVES:
            last = SERVES[program]
            rows += [
                (program, "3\n3 8 -1\n", "2 5\n5 13\n", f"query 3: x = -1 is outside 0..{last}"),
                (program, "2\n-2147483648 8\n", "", f"query 1: x = -2147483648 is outside 0..{last}"),
                (program, f"3\n{last} 3 -7\n", answer_lines(program, [last]) + "2 5\n",
                 f"query 3: x = -7 is outside 0..{last}"),
            ]
        # above the table, where no assert stands before it
        for program in (ROOTS, WRONG):
            last = SERVES[program]
            rows += [
                (program, f"2\n8 {last + 1}\n", "5 13\n", f"query 2: x = {last + 1} is outside 0..{last}"),
                (program, "2\n8 2147483647\n", "5 13\n", f"query 2: x = 2147483647 is outside 0..{last}"),
            ]
        self.check(rows)

    def test_damaged_inputs_keep_the_answers_before(self):
        # seeded inputs cut after a random query, or with the next value made
        # a non-number or a negative x: the answers before the fault are those
        # of the whole input, then the refusal
        rng = seeded(8102)
        for program in ALL:
            last = SERVES[program]
            xs = [rng.randint(0, min(last, 20000)) for _ in range(rng.randint(30, 60))]
            q = len(xs)
            whole = self.answers(program, xs)
            for k in rng.sample(range(q), 3):
                head = f"{q}\n" + "".join(f"{x}\n" for x in xs[:k])
                rest = "".join(f"{x}\n" for x in xs[k + 1:])
                before = "".join(line + "\n" for line in whole[:k])
                damaged = [(head, f"input ends before query {k + 1} of {q}"),
                           (head + "x\n" + rest, f"query {k + 1} of {q} is not a number in range")]
                if program != TRIAL:
                    bad = rng.randint(-2 ** 31, -1)
                    damaged.append((head + f"{bad}\n" + rest, f"query {k + 1}: x = {bad} is outside 0..{last}"))
                for stdin, message in damaged:
                    with self.subTest(program=program, stdin=describe(stdin)):
                        self.assert_refused(program, stdin, before, message)


if __name__ == "__main__":
    main()
