"""Every program on damaged input: seeded valid tests of each problem, cut at a
random byte or after a random token, or with one number replaced by -1, 0,
2147483647, -2147483648, a 20-digit number or a non-number.

Each run must end by itself within its limit, and either answer (status 0,
nothing on standard error) or refuse (status 1, one line on standard error
that starts with the program's name); the subtask programs may also stop on
their asserted bounds. A sanitizer report or a signal fails the case. The
inputs are small, so that the exhaustive programs run on them too.
"""
import re

from harness import ProgramTest, describe, main, run, seeded, side_by_side

REPLACEMENTS = ["-1", "0", "2147483647", "-2147483648", "12345678901234567890", "x7"]
CUTS_PER_INPUT = 2
INPUTS_PER_PROBLEM = 3
RUN_SECONDS = 10
# Brevane's signed pair scans 2^31 bit positions for n = -2147483648, as its
# problem states: a few seconds a run on an idle machine.
LONG_RUN_SECONDS = {"brevane": 60}

# What tobrin_roots writes to standard error before it reads anything.
COUNT_LINE = b"There are 39178 primes\n"
SUBTASKS = ("tobrin_upto1000", "tobrin_upto5000")


def text(rows):
    return "".join(" ".join(map(str, row)) + "\n" for row in rows)


# One small valid test of each problem.

def prefix_union(rng):
    queries, made, live = [], 1, []
    for _ in range(rng.randint(1, 14)):
        if live and rng.random() < 0.3:
            queries.append((2, live.pop(rng.randrange(len(live)))))
        else:
            queries.append((1, rng.randint(1, made), rng.choice("ab")))
            made += 1
            live.append(made)
    return text([(len(queries),)] + queries)


def three_piece_cuts(rng):
    return "".join(rng.choice("ab") for _ in range(rng.randint(1, 24))) + "\n"


def steiner_total(rng):
    n = rng.randint(1, 8)
    return text([(n,), [rng.randint(1, v - 1) for v in range(2, n + 1)]])


def closest_pairing(rng):
    n = rng.randint(1, 7)
    return text([(n,)] + [[rng.randint(-50, 50) for _ in range(n)] for _ in range(2)])


def rod_passage(rng):
    n, m = rng.randint(1, 7), rng.randint(1, 7)
    return text([(n, m)] + [("".join(rng.choice("..#") for _ in range(m)),) for _ in range(n)])


def pelmar(rng):
    n = rng.randint(1, 9)
    return text([(n,)] + [(rng.randint(-9, 9), rng.randint(-9, 9)) for _ in range(n)])


def tobrin(rng):
    q = rng.randint(1, 6)
    return text([(q,)] + [(rng.randint(0, 1000),) for _ in range(q)])


def xor_builder(rng):
    return text([(rng.randint(0, 1000), rng.randint(1, 1000))])


def numeral_veto(rng):
    digits = rng.sample(range(10), rng.randint(0, 9))
    return text([(rng.randint(0, 10**12), len(digits)), digits])


def brevane(rng):
    return text([(rng.randint(0, 64), rng.randint(0, 2**63 - 1))])


def plus_rows(rng):
    n, m = rng.randint(0, 5), rng.randint(1, 6)
    return text([(n, m)] + [("".join(rng.choice("+--") for _ in range(rng.randint(m, m + 2))),) for _ in range(n)])


def cheapest_offer(rng):
    n = rng.randint(0, 5)
    return text([(n, rng.randint(0, 100))] + [[rng.randint(0, 1000) for _ in range(3)] for _ in range(n)])


PROBLEMS = {
    "prefix_union": (prefix_union, ["prefix_union_hash_pair", "prefix_union_hash_single",
                                    "prefix_union_hash_wrap", "prefix_union_brute"]),
    "three_piece_cuts": (three_piece_cuts, ["three_piece_cuts_zfunc", "three_piece_cuts_zfunc_flag",
                                            "three_piece_cuts_zfunc_wrong", "three_piece_cuts_zfunc_twice",
                                            "three_piece_cuts_hashed", "three_piece_cuts_concat"]),
    "steiner_total": (steiner_total, ["steiner_total_formula", "steiner_total_recompute", "steiner_total_brute"]),
    "closest_pairing": (closest_pairing, ["closest_pairing_gaps", "closest_pairing_proposals",
                                          "closest_pairing_all_pairs", "closest_pairing_wrong"]),
    "rod_passage": (rod_passage, ["rod_passage_bisect"]),
    "pelmar": (pelmar, ["pelmar_tree", "pelmar_sort", "pelmar_sort_wrong_x", "pelmar_sort_wrong_y",
                        "pelmar_stream"]),
    "tobrin": (tobrin, ["tobrin_roots", "tobrin_upto1000", "tobrin_upto5000", "tobrin_wrong", "tobrin_trial"]),
    "xor_builder": (xor_builder, ["xor_builder_halving"]),
    "numeral_veto": (numeral_veto, ["numeral_veto_positional"]),
    "brevane": (brevane, ["brevane_topdown", "brevane_indexed", "brevane_minmax", "brevane_wrong"]),
    "plus_rows": (plus_rows, ["plus_rows_scan", "plus_rows_wrong"]),
    "cheapest_offer": (cheapest_offer, ["cheapest_offer_maxint", "cheapest_offer_billion"]),
}


def damaged(rng, valid):
    """The valid text itself, then its cuts and its one-number replacements."""
    yield valid
    for _ in range(CUTS_PER_INPUT):
        yield valid[:rng.randrange(len(valid))]
    tokens = list(re.finditer(rb"\S+", valid))
    for _ in range(CUTS_PER_INPUT):
        yield valid[:rng.choice(tokens).end()]
    numbers = [t for t in tokens if re.fullmatch(rb"-?\d+", t.group())]
    for replacement in REPLACEMENTS if numbers else ():
        t = rng.choice(numbers)
        yield valid[:t.start()] + replacement.encode() + valid[t.end():]


def verdict(program, stdin, r):
    """None for an acceptable run, else what is wrong with it."""
    err = r.err
    if program == "tobrin_roots":
        if not err.startswith(COUNT_LINE):
            return f"standard error does not start with the count line: {err[-2000:]!r}"
        err = err[len(COUNT_LINE):]
    if r.rc == 0 and err == b"":
        return None
    if r.rc == 1 and err.count(b"\n") == 1 and err.endswith(b"\n") and err.startswith(program.encode() + b": "):
        return None
    if program in SUBTASKS and r.rc == -6 and b"Assertion" in err:
        return None
    # the grid writer's refusal of its command line is a usage line and status 2
    if program == "rod_passage_grid_writer" and r.rc == 2 and err.count(b"\n") == 1 and err.startswith(b"usage: "):
        return None
    return f"status {r.rc}, standard error {err[-2000:]!r}"


def writer_args(rng):
    """Command lines for the grid writer: small valid ones, and the same with
    one number replaced; a replacement that makes a valid but huge grid is
    skipped (writing it is the writer's job, not a fault)."""
    for _ in range(INPUTS_PER_PROBLEM):
        k = rng.randint(1, 5)
        valid = [rng.randint(k, 8), rng.randint(k + 2, 10), k]
        yield [str(a) for a in valid]
        for replacement in REPLACEMENTS:
            args = [str(a) for a in valid]
            args[rng.randrange(3)] = replacement
            try:
                n, m, k = map(int, args)
                if 1 <= k <= n and m >= k + 2 and n * m > 10**6:
                    continue
            except ValueError:
                pass
            yield args


class Robustness(ProgramTest):
    def check_runs(self, cases, seconds=RUN_SECONDS):
        """cases: (program, stdin, args); runs them side by side."""
        def one(case):
            program, stdin, args = case
            try:
                return verdict(program, stdin, run(program, stdin, args, timeout=seconds))
            except AssertionError as timeout:
                return str(timeout)

        problems = side_by_side(one, cases)
        for (program, stdin, args), problem in zip(cases, problems):
            with self.subTest(program=program, stdin=describe(stdin), args=args):
                if problem:
                    self.fail(f"{program} {args} on {describe(stdin)}: {problem}")

    def check_problem(self, name):
        generate, programs = PROBLEMS[name]
        rng = seeded(sum(map(ord, name)))
        inputs = []
        for _ in range(INPUTS_PER_PROBLEM):
            inputs.extend(damaged(rng, generate(rng).encode()))
        self.check_runs([(program, stdin, ()) for stdin in inputs for program in programs],
                        LONG_RUN_SECONDS.get(name, RUN_SECONDS))

    def test_answers_come_before_the_refusal_in_one_pipe(self):
        # with both streams in one pipe, as under 2>&1, the refusal writes the
        # buffered answers out before its own line on the unbuffered error stream
        rows = [
            # the streams, unsynchronised: cout's own buffer
            ("prefix_union_hash_pair", "2\n1 1 a\n2 5\n",
             b"1\nprefix_union_hash_pair: query 2: p = 5 is outside 1..2, the strings made so far\n"),
            # printf: the C library's buffer of standard output
            ("tobrin_trial", "2\n3\nx\n", b"2 5\ntobrin_trial: query 2 of 2 is not a number in range\n"),
        ]
        for program, stdin, merged in rows:
            with self.subTest(program=program):
                r = run(program, stdin, one_pipe=True)
                self.assertEqual((r.out, r.rc), (merged, 1))

    def test_rod_passage_grid_writer(self):
        self.check_runs([("rod_passage_grid_writer", b"", args) for args in writer_args(seeded(6101))])


for _name in PROBLEMS:
    setattr(Robustness, f"test_{_name}", lambda self, name=_name: self.check_problem(name))

if __name__ == "__main__":
    main()
