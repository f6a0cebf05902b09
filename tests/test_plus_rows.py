"""Plus rows: the row count and the variant that counts every plus sign."""
from harness import ProgramTest, main, seeded

SCAN = "plus_rows_scan"
WRONG = "plus_rows_wrong"


def counts(m, rows):
    """(rows with a '+' in their first m characters, '+' signs there)."""
    heads = [row[:max(m, 0)] for row in rows]
    return sum("+" in h for h in heads), sum(h.count("+") for h in heads)


class PlusRows(ProgramTest):
    def test_edge_cases(self):
        rows = [
            # input, scan, wrong
            ("3 4\n+-+-\n----\n--++\n", 2, 4),
            ("2 3\n-+-\n+--\n", 2, 2),
            ("2 2\n--+\n+--\n", 1, 1),     # a '+' after the m-th character is not looked at
            ("1 3\n+++\n", 1, 3),
            ("2 0\n++\n++\n", 0, 0),
            ("2 -5\n++\n++\n", 0, 0),
            ("0 5\n", 0, 0),
            ("-3 5\n+++++\n", 0, 0),
            ("0 5\n+++++\n", 0, 0),        # no row is read when n is 0
            ("3 2 +a\t\t-+ \n\n ab", 2, 2),  # rows split by any white space
            ("1 1\n+-+\n", 1, 1),
            ("1 4\n-+a+x\n", 1, 2),
            # rows shorter than m are looked at up to their end
            ("2 10\n++\n-\n", 1, 2),
            # an empty input is a table without rows
            ("", 0, 0),
            (" \n\t\n", 0, 0),
        ]
        self.table([(p, stdin, f"{c}\n") for stdin, scan, wrong in rows
                    for p, c in ((SCAN, scan), (WRONG, wrong))])

    def test_refusals(self):
        # nothing is written before a refusal: the count is printed at the end
        self.refusals([(p, stdin, b"", says) for stdin, says in [
            ("3", "input ends before m"),
            ("0\n", "input ends before m"),
            ("3 4\n++++\n", "input ends before row 2 of 3"),
            ("2 3\n+\n", "input ends before row 2 of 2"),   # a short row, then the end
            # a huge n is refused where the rows end
            ("2147483647 1\n+\n-\n", "input ends before row 3 of 2147483647"),
            ("x 4\n++++\n", "n is not a number in range"),
            ("3 y\n", "m is not a number in range"),
            ("1 99999999999\n+\n", "m is not a number in range"),
            ("2147483648 1\n+\n", "n is not a number in range"),
        ] for p in (SCAN, WRONG)])

    def test_random_tables(self):
        rng = seeded(12101)
        for trial in range(30):
            n = rng.randint(1, 60)
            m = rng.randint(1, 12)
            # sparse plus signs make rows with one '+' common, so both kinds occur
            density = rng.choice([0.02, 0.1, 0.4])
            rows = ["".join("+" if rng.random() < density else rng.choice("-.x")
                            for _ in range(m + rng.randint(0, 5))) for _ in range(n)]
            stdin = f"{n} {m}\n" + "\n".join(rows) + "\n"
            with self.subTest(trial=trial):
                scan, wrong = counts(m, rows)
                got_scan = self.output(SCAN, stdin)
                got_wrong = self.output(WRONG, stdin)
                self.assertEqual(got_scan, f"{scan}\n".encode())
                self.assertEqual(got_wrong, f"{wrong}\n".encode())
                twice = any(r[:m].count("+") >= 2 for r in rows)
                self.assertEqual(got_scan == got_wrong, not twice)

    def test_many_rows(self):
        rng = seeded(12102)
        m = 100
        rows = ["".join(rng.choice("+" + "-" * 150) for _ in range(m)) for _ in range(20000)]
        stdin = f"{len(rows)} {m}\n" + "\n".join(rows) + "\n"
        scan, wrong = counts(m, rows)
        self.assertGreater(wrong, scan)
        self.expect(SCAN, stdin, f"{scan}\n")
        self.expect(WRONG, stdin, f"{wrong}\n")


if __name__ == "__main__":
    main()
