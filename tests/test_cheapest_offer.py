"""Cheapest offer: the two programs that differ in the start of the minimum."""
from harness import ProgramTest, main, seeded

MAXINT = "cheapest_offer_maxint"
BILLION = "cheapest_offer_billion"
INT_MAX = 2147483647


def cost(k, a, b, c):
    """a + b + k*c wrapped modulo 2^32 and read as a signed int."""
    v = (a + b + k * c) % (1 << 32)
    return v - (1 << 32) if v > INT_MAX else v


def offers_input(k, offers):
    return f"{len(offers)} {k}\n" + "".join(f"{a} {b} {c}\n" for a, b, c in offers)


class CheapestOffer(ProgramTest):
    def test_edge_cases(self):
        rows = [
            # input, maxint, billion
            ("2 3\n1 2 3\n4 0 1\n", 7, 7),
            ("0 5\n", INT_MAX, 1000000000),
            ("-2 5\n1 1 1\n", INT_MAX, 1000000000),
            ("1 1\n1000000000 1 0\n", 1000000001, 1000000000),
            ("1 1\n999999999 1 0\n", 1000000000, 1000000000),
            ("1 1\n999999999 0 0\n", 999999999, 999999999),
            ("1 2\n2147483647 1 0\n", -2147483648, -2147483648),
            ("2 0\n5 5 100\n3 3 1\n", 6, 6),
            ("1 1\n2147483647 0 0\n", INT_MAX, 1000000000),
            # the product wraps: 65536 * 65536 is 2^32, that is 0
            ("1 65536\n7 0 65536\n", 7, 7),
            ("1 -1\n0 0 -2147483648\n", -2147483648, -2147483648),
            ("1 3\n-2147483648 -1 -1\n", 2147483644, 1000000000),
            ("3\t2 4 4 4\n\n1 1 1   9 -20 0", -11, -11),
            # an empty input holds no offer
            ("", INT_MAX, 1000000000),
            ("\n \n", INT_MAX, 1000000000),
        ]
        self.table([(p, stdin, f"{v}\n") for stdin, mx, bl in rows
                    for p, v in ((MAXINT, mx), (BILLION, bl))])

    def test_refusals(self):
        # nothing is written before a refusal: the least cost is printed at the end
        self.refusals([(p, stdin, b"", says) for stdin, says in [
            # an offer cut short is never counted with a value it did not read
            ("3 1 2 3", "input ends before c of offer 1 of 3"),
            ("5", "input ends before k"),
            ("0\n", "input ends before k"),
            ("2 3\n1 2 3\n", "input ends before a of offer 2 of 2"),
            ("2 3\n1 2 3\n4 0", "input ends before c of offer 2 of 2"),
            # a huge n is refused where the offers end
            ("2147483647 0\n1 1 1\n", "input ends before a of offer 2 of 2147483647"),
            ("x 1", "n is not a number in range"),
            ("1 k\n1 1 1\n", "k is not a number in range"),
            ("1 1 1 x 1", "b of offer 1 of 1 is not a number in range"),
            ("1 1 2147483648 0 0\n", "a of offer 1 of 1 is not a number in range"),
            ("1 1 0 0 -2147483649\n", "c of offer 1 of 1 is not a number in range"),
            ("12345678901234567890 1\n", "n is not a number in range"),
        ] for p in (MAXINT, BILLION)])

    def test_random_offers(self):
        rng = seeded(13101)
        for trial in range(24):
            wide = trial % 2  # full-range values wrap; mid-range ones end on either side of 10^9
            draw = (lambda: rng.randint(-2**31, 2**31 - 1)) if wide else \
                   (lambda: rng.randint(300000000, 700000000))
            k = draw() if wide else rng.randint(0, 3)
            offers = [(draw(), draw(), draw()) for _ in range(rng.randint(1, 50))]
            stdin = offers_input(k, offers)
            least = min(cost(k, *o) for o in offers)
            with self.subTest(trial=trial):
                self.expect(MAXINT, stdin, f"{min(least, INT_MAX)}\n")
                self.expect(BILLION, stdin, f"{min(least, 1000000000)}\n")

    def test_many_offers(self):
        rng = seeded(13102)
        k = 1000
        offers = [(rng.randint(0, 10**9), rng.randint(0, 10**9), rng.randint(0, 10**6))
                  for _ in range(30000)]
        least = min(cost(k, *o) for o in offers)
        stdin = offers_input(k, offers)
        self.expect(MAXINT, stdin, f"{least}\n")
        self.expect(BILLION, stdin, f"{min(least, 1000000000)}\n")


if __name__ == "__main__":
    main()
