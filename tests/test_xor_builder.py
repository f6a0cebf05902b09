"""XOR builder: the operation list for x and y."""
from harness import ProgramTest, main, seeded

PROGRAM = "xor_builder_halving"


def lines(*rows):
    return "".join(row + "\n" for row in rows)


def evaluate(x, y, out):
    """Run the printed records; return (count line, value of the last cell)."""
    text = out.decode().split("\n")
    assert text[-1] == "", "output must end with a line feed"
    count, records = int(text[0]), text[1:-1]
    assert count == len(records)
    cells = {1: x, 2: y}
    for number, record in enumerate(records, start=3):
        fields = list(map(int, record.split()))
        code, first = fields[0], fields[1]
        assert first in cells and first != 1, record
        if code == 4:
            assert len(fields) == 2, record
            cells[number] = cells[first] // 2
        elif code == 3:
            assert len(fields) == 2, record
            cells[number] = cells[first] * 2
        else:
            assert code == 1 and len(fields) == 3, record
            a, b = cells[first], cells[fields[2]]
            assert a & b == 0, f"record {record} combines values that share a bit"
            cells[number] = a ^ b
    return count, cells[len(records) + 2]


class XorBuilder(ProgramTest):
    def test_edge_cases(self):
        self.table([
            (PROGRAM, "1 1", lines("1", "4 2")),
            (PROGRAM, "7 7", lines("3", "4 2", "4 3", "4 4")),
            (PROGRAM, "0 1", lines("3", "4 2", "1 2 3", "1 3 4")),
            (PROGRAM, "2 3", lines("4", "4 2", "4 3", "1 3 4", "1 4 5")),
            (PROGRAM, "6 1", lines("9", "4 2", "1 2 3", "1 3 4", "1 3 4", "3 6",
                                   "1 5 7", "1 3 7", "3 9", "1 8 10")),
            (PROGRAM, "5\n\t3", lines("8", "4 2", "4 3", "1 3 4", "3 5", "1 4 6",
                                      "1 4 6", "3 8", "1 7 9")),
            # x XOR y negative: no bits are combined, as for x = y
            (PROGRAM, "-1 3", lines("2", "4 2", "4 3")),
        ])

    def test_largest_list(self):
        # h = 30 and x XOR y = 2^31 - 1: 30 + 1 + 30 + 2 * 31 records
        out = self.output(PROGRAM, "1073741823 1073741824")
        self.assertEqual(out.split(b"\n")[0], b"123")
        self.assertEqual(evaluate(1073741823, 1073741824, out), (123, 2147483647))

    def test_refusals(self):
        # nothing is written before a refusal: the list is printed at the end
        self.refusals([(PROGRAM, stdin, b"", says) for stdin, says in [
            # truncating halvings of y <= 0 never reach 1
            ("5 0", "y = 0 is below 1"),
            ("0 0", "y = 0 is below 1"),
            ("3 -8", "y = -8 is below 1"),
            ("-2147483648 -2147483648", "y = -2147483648 is below 1"),
            ("", "input ends before x"),
            (" \n", "input ends before x"),
            ("5", "input ends before y"),
            ("5\n", "input ends before y"),
            ("a 3", "x is not a number in range"),
            ("2147483648 3", "x is not a number in range"),
            ("-2147483649 3", "x is not a number in range"),
            ("5 b", "y is not a number in range"),
            ("5 12345678901234567890\n", "y is not a number in range"),
        ]])

    def test_random_lists_compute_xor(self):
        rng = seeded(9101)
        for trial in range(60):
            # small values, single bits and full-width values
            bits = rng.choice([3, 8, 31])
            x = rng.randrange(0, 2 ** bits)
            y = rng.randrange(1, 2 ** rng.choice([1, 5, 31]))
            with self.subTest(x=x, y=y):
                count, last = evaluate(x, y, self.output(PROGRAM, f"{x} {y}"))
                v = x ^ y
                h = y.bit_length() - 1
                self.assertEqual(last, v)
                expected = h + 1 + (v.bit_length() - 1 + 2 * bin(v).count("1") if v else 0)
                self.assertEqual(count, expected)


if __name__ == "__main__":
    main()
