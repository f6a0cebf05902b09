"""One-bit flip extremes: the four programs."""
from harness import ProgramTest, main, seeded

TOPDOWN = "brevane_topdown"
INDEXED = "brevane_indexed"
MINMAX = "brevane_minmax"
WRONG = "brevane_wrong"
SIGNED = (TOPDOWN, WRONG)
UNSIGNED = (INDEXED, MINMAX)
ALL = SIGNED + UNSIGNED
TOP = 1 << 63


def line(least, greatest):
    return f"{least} {greatest}\n".encode()


def flip_extremes(n, x):
    """By the problem's definition: least and greatest over at most one flip
    of bits 0..n-1 of an unsigned 64-bit x."""
    values = [x] + [x ^ (1 << i) for i in range(max(n, 0))]
    return min(values), max(values)


def signed_extremes(n, x):
    """The reference on a signed x: its highest set bit below min(n, 63)
    cleared, its highest clear bit below n set; bit 63 is neither."""
    bits = x & ((1 << 64) - 1)
    set_bits = [i for i in range(min(n, 63)) if bits >> i & 1]
    clear_bits = [i for i in range(min(n, 64)) if i < 63 and not bits >> i & 1]
    if n >= 64 and x >= 0:
        clear_bits.append(63)
    least = x ^ (1 << max(set_bits)) if set_bits else x
    greatest = x ^ (1 << max(clear_bits)) if clear_bits else x
    to_signed = lambda v: (v & ((1 << 64) - 1)) - ((v >> 63 & 1) << 64)
    return to_signed(least), to_signed(greatest)


class Brevane(ProgramTest):
    def test_edge_cases(self):
        both = lambda stdin, out: [(p, stdin, out) for p in ALL]
        rows = both("4 5\n", line(1, 13))
        rows += both("0 77\n", line(77, 77))
        rows += both("-2147483647 77", line(77, 77))
        rows += both("-1\t\n 12", line(12, 12))
        rows += both("1 0", line(0, 1))
        rows += [(p, "63 0", line(0, 1 << 62)) for p in (TOPDOWN,) + UNSIGNED]
        rows += both("4 15", line(7, 15))
        rows += both("2 12", line(12, 14))       # bits from n upward stay
        rows += both("31 0", line(0, 1 << 30))   # last width where wrong agrees
        rows += [
            # n = 64 on the signed pair: 2^63 is negative, bit 63 is set as x - 2^63
            (TOPDOWN, "64 0", line(0, -TOP)),
            (TOPDOWN, "64 9223372036854775807", line((1 << 62) - 1, -1)),
            (INDEXED, "64 0", line(0, TOP)),
            (MINMAX, "64 0", line(0, TOP)),
            (INDEXED, "64 9223372036854775807", line((1 << 62) - 1, (1 << 64) - 1)),
            (MINMAX, "64 9223372036854775807", line((1 << 62) - 1, (1 << 64) - 1)),
            (INDEXED, "64 9223372036854775808", line(0, TOP + (1 << 62))),
            (MINMAX, "64 9223372036854775808", line(0, TOP + (1 << 62))),
            (INDEXED, "64 18446744073709551615", line(TOP - 1, (1 << 64) - 1)),
            (MINMAX, "64 18446744073709551615", line(TOP - 1, (1 << 64) - 1)),
            # negative x: bit 63 counts neither as set nor as clear
            (TOPDOWN, "3 -1", line(-5, -1)),
            (WRONG, "3 -1", line(-5, -1)),
            (TOPDOWN, "64 -1", line(-(1 << 62) - 1, -1)),
            (WRONG, "64 -1", line(-(1 << 30) - 1, -1)),
            (TOPDOWN, "64 -9223372036854775808", line(-TOP, -TOP + (1 << 62))),
            # from n = 32 the variant's masks are sign-extended or repeat
            (TOPDOWN, "32 0", line(0, 1 << 31)),
            (WRONG, "32 0", line(0, -(1 << 31))),
            (TOPDOWN, "32 1", line(0, (1 << 31) + 1)),
            (WRONG, "32 1", line(0, -(1 << 31) + 1)),
            (TOPDOWN, "32 2147483648", line(0, (1 << 31) + (1 << 30))),
            (WRONG, "32 2147483648", line(-(1 << 32), (1 << 31) + (1 << 30))),
            (TOPDOWN, "33 4294967296", line(0, (1 << 32) + (1 << 31))),
            (WRONG, "33 4294967296", line(-((1 << 32) + (1 << 31)), (1 << 32) + 1)),
            (WRONG, "63 0", line(0, 1 << 30)),
            (WRONG, "64 0", line(0, -(1 << 31))),
        ]
        self.table(rows)

    def test_refusals(self):
        # nothing is written before a refusal: the line is printed at the end
        every = [
            ("", "input ends before n"),
            ("4", "input ends before x"),
            ("4 \n", "input ends before x"),
            ("x 5", "n is not a number in range"),
            ("2147483648 5", "n is not a number in range"),
            ("4 five", "x is not a number in range"),
            ("4 18446744073709551616\n", "x is not a number in range"),
            ("65", "input ends before x"),
        ]
        signed_only = [
            ("64 9223372036854775808\n", "x is not a number in range"),
            ("64 -9223372036854775809\n", "x is not a number in range"),
        ]
        self.refusals([(p, stdin, b"", says) for stdin, says in every for p in ALL]
                      + [(p, stdin, b"", says) for stdin, says in signed_only for p in SIGNED])

    def test_random_relations(self):
        rng = seeded(11101)
        inputs = []
        for n in range(-3, 65):
            # below 2^n, so that the variant must differ from n = 32 on
            x = rng.getrandbits(min(max(n, 1), 63))
            inputs.append((n, x))
        for _ in range(8):
            inputs.append((64, rng.getrandbits(64)))    # unsigned pair only
        # the signed pair refuses an x from 2^63 up, which its type cannot hold
        reading = lambda x: ALL if x < TOP else UNSIGNED  # noqa: E731
        cases = [(p, f"{n} {x}\n") for n, x in inputs for p in reading(x)]
        got = dict(zip(cases, self.outputs(cases)))
        for n, x in inputs:
            with self.subTest(n=n, x=x):
                out = {p: got[(p, f"{n} {x}\n")] for p in reading(x)}
                self.assertEqual(out[INDEXED], line(*flip_extremes(n, x)))
                self.assertEqual(out[MINMAX], out[INDEXED])
                if x >= TOP:
                    continue
                self.assertEqual(out[TOPDOWN], line(*signed_extremes(n, x)))
                if n <= 63:
                    self.assertEqual(out[TOPDOWN], out[INDEXED])
                if n <= 31:
                    self.assertEqual(out[WRONG], out[TOPDOWN])
                else:
                    self.assertNotEqual(out[WRONG], out[TOPDOWN])

    def test_random_negative_values(self):
        # negative x on the signed pair; the variant agrees while n <= 31
        rng = seeded(11102)
        inputs = [(rng.choice([rng.randint(0, 31), rng.randint(32, 64)]),
                   -1 - rng.getrandbits(rng.choice([8, 40, 63]))) for _ in range(30)]
        cases = [(p, f"{n}\n{x}") for n, x in inputs for p in SIGNED]
        outs = self.outputs(cases)
        for (n, x), top, wrong in zip(inputs, outs[0::2], outs[1::2]):
            with self.subTest(n=n, x=x):
                self.assertEqual(top, line(*signed_extremes(n, x)))
                if n <= 31:
                    self.assertEqual(wrong, top)


if __name__ == "__main__":
    main()
