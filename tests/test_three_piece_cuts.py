"""Three-piece cuts: the six counting programs."""
from harness import ProgramTest, main, seeded

REFERENCE = "three_piece_cuts_zfunc"
FLAG = "three_piece_cuts_zfunc_flag"
WRONG = "three_piece_cuts_zfunc_wrong"
TWICE = "three_piece_cuts_zfunc_twice"
HASHED = "three_piece_cuts_hashed"
CONCAT = "three_piece_cuts_concat"

# Which programs end their count with a line feed.
LINE_FEED = {REFERENCE: True, WRONG: True, CONCAT: True, FLAG: False, TWICE: False, HASHED: False}


def printed(program, count):
    return f"{count}\n" if LINE_FEED[program] else f"{count}"


def exact_count(s):
    n = len(s)
    return sum(1 for i in range(1, n) for j in range(i + 1, n)
               if s[:i] != s[i:j] and s[i:j] != s[j:] and s[:j] != s[i:])


def terms(s):
    """P (ab = bc cuts other than i = n/3), D (middle third = last third), K (cube)."""
    n = len(s)
    p = sum(1 for i in range(1, n) if 2 * i < n and 3 * i != n and s[:n - i] == s[i:])
    t = n // 3
    d = int(n > 0 and n % 3 == 0 and s[t:2 * t] == s[2 * t:])
    k = int(d and s[:t] == s[t:2 * t])
    return p, d, k


class ThreePieceCuts(ProgramTest):
    def test_edge_cases(self):
        # input: exact (reference, flag, hashed, concat), wrong, twice
        rows = [
            ("", 0, 1, 1),
            (" \n\t ", 0, 1, 1),
            ("a", 0, 0, 0),
            ("ab", 0, 0, 0),
            ("aa", 0, 0, 0),
            ("abc", 1, 1, 1),
            ("aba", 1, 1, 1),
            ("1x1", 1, 1, 1),
            ("aab", 0, 0, 0),
            ("abb", 0, 0, 1),
            ("baa", 0, 0, 1),
            ("aaa", 0, -1, 0),
            ("aaaa", 0, 0, -1),
            ("aaaaa", 0, 0, -2),
            ("ababa", 3, 3, 2),
            ("abab", 3, 3, 3),
            ("abcab", 6, 6, 6),
            ("aaaaaa", 6, 5, 5),
            ("aabbbb", 7, 7, 8),
            ("ababab", 9, 8, 9),
            ("abcabc", 10, 10, 10),
            ("  ab ab", 0, 0, 0),  # only the first token counts
            (b"\xc3\xa9\xc3", 1, 1, 1),  # bytes of 128 and above compare like any other
        ]
        cases = []
        for stdin, exact, wrong, twice in rows:
            for program in (REFERENCE, FLAG, HASHED, CONCAT):
                cases.append((program, stdin, printed(program, exact)))
            cases.append((WRONG, stdin, printed(WRONG, wrong)))
            cases.append((TWICE, stdin, printed(TWICE, twice)))
        self.table(cases)

    def test_mended_rows_match_the_exhaustive_count(self):
        # the reference and its alternative print the exact count where the
        # middle third equals the last third of a non-cube, and 0 for no token
        for s in ["", "abb", "baa", "aabbbb", "abcbcbc" + "xx", "xyzabab"]:
            exact = self.output(CONCAT, s).decode().strip()
            self.assertEqual(exact, str(exact_count(s)))
            self.assertEqual(self.output(REFERENCE, s).decode(), exact + "\n")
            self.assertEqual(self.output(FLAG, s).decode(), exact)

    def test_random_strings_relations(self):
        rng = seeded(2102)
        for trial in range(300):
            n = rng.randint(1, 24)
            alphabet = "ab" if trial % 3 else "abc"
            unit = "".join(rng.choice(alphabet) for _ in range(rng.randint(1, 4)))
            # periodic strings and cubes hit the border and equal-thirds cases
            s = (unit * n)[:n] if trial % 4 == 0 else "".join(rng.choice(alphabet) for _ in range(n))
            if trial % 7 == 0:
                s = unit * 3
            with self.subTest(s=s):
                exact = exact_count(s)
                p, d, k = terms(s)
                got = {prog: int(self.output(prog, s)) for prog in LINE_FEED}
                self.assertEqual(got[CONCAT], exact)
                self.assertEqual(got[HASHED], exact)
                self.assertEqual(got[REFERENCE], exact)
                self.assertEqual(got[FLAG], exact)
                self.assertEqual(got[WRONG], exact - k)
                self.assertEqual(got[TWICE], exact - p + d - k)

    def test_long_token(self):
        # linear programs on a long periodic token: all four agree with the formula
        s = "ab" * 50000
        n = len(s)
        # a = b for even k, b = c for even k, ab = bc for even i with 3i != n
        evens = (n - 1) // 2 // 2
        p = sum(1 for i in range(2, (n + 1) // 2, 2) if 3 * i != n)
        exact = (n - 1) * (n - 2) // 2 - evens - evens - p
        self.assertEqual(self.output(REFERENCE, s), f"{exact}\n".encode())
        self.assertEqual(self.output(FLAG, s), f"{exact}".encode())


if __name__ == "__main__":
    main()
