"""Digit-avoiding count: integers from 1 to n without forbidden digits."""
from harness import ProgramTest, main, seeded

PROGRAM = "numeral_veto_positional"
MAX = 9223372036854775807


def direct_count(n, digits):
    forbidden = set(map(str, digits))
    return sum(1 for v in range(1, n + 1) if not forbidden & set(str(v)))


def stdin_for(n, digits):
    return f"{n} {len(digits)} " + " ".join(map(str, digits))


class NumeralVeto(ProgramTest):
    def test_edge_cases(self):
        rows = [
            ("1 0", 1),
            (f"{MAX} 0", MAX),
            ("1000 10 0 1 2 3 4 5 6 7 8 9", 0),
            ("20 1 1", 9),
            ("345 1 4", 278),  # 1..3 below the forbidden 4 still count
            ("345 1 3", 242),
            ("100 1 0", 90),
            ("99 1 0", 90),
            ("10 1 0", 9),
            ("123 3 1 2 3", 48),
            ("50\n2\n0\t5", 40),
            ("7 1 7", 6),
            ("1 1 1", 0),
            (f"{MAX} 1 9", 9 ** 19 - 1),
            # 0 is not in the range from 1 to n, whatever is forbidden
            ("0 0", 0),
            ("0 1 0", 0),
            ("0 2 5 7", 0),
            # outside the input's bounds: counted as given, repeats included
            ("20 2 1 1", 8),
            ("20 1 12", 18),
            ("345 11 1 1 1 1 1 1 1 1 1 1 1", 3),
            # a negative k reads no digit; the products wrap modulo 2^64
            ("1000000000000000000 -90", 4528462090411799646),
        ]
        self.table([(PROGRAM, stdin, f"{count}\n") for stdin, count in rows])

    def test_refusals(self):
        # nothing is written before a refusal: the count is printed at the end
        self.refusals([(PROGRAM, stdin, b"", says) for stdin, says in [
            # a minus sign is no digit
            ("-1 0", "n = -1 is negative"),
            ("-5 1 3", "n = -5 is negative"),
            (f"{-MAX - 1} 0", f"n = {-MAX - 1} is negative"),
            ("-1", "n = -1 is negative"),
            ("", "input ends before n"),
            ("20", "input ends before k"),
            ("20 2 1", "input ends before digit 2 of 2"),
            ("20 3\n", "input ends before digit 1 of 3"),
            # a huge k is refused where the digits end
            ("20 2147483647 1 2", "input ends before digit 3 of 2147483647"),
            ("x 1 1", "n is not a number in range"),
            (f"{MAX + 1} 0", "n is not a number in range"),
            ("20 one 1", "k is not a number in range"),
            ("20 2147483648 1", "k is not a number in range"),
            ("20 2 1 + 3", "digit 2 of 2 is not a number in range"),
            ("20 1 99999999999\n", "digit 1 of 1 is not a number in range"),
        ]])

    def test_random_against_direct_count(self):
        rng = seeded(10101)
        for trial in range(80):
            n = rng.choice([rng.randint(0, 120), rng.randint(0, 10 ** 5),
                            10 ** rng.randint(1, 5) + rng.randint(-2, 2)])
            digits = rng.sample(range(10), rng.randint(0, 4 if trial % 2 else 9))
            with self.subTest(n=n, digits=digits):
                self.expect(PROGRAM, stdin_for(n, digits), f"{direct_count(n, digits)}\n")


if __name__ == "__main__":
    main()
