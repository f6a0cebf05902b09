"""Subtree-hull sums: the closed formula, the recomputation and the exhaustive program."""
from harness import ProgramTest, main, seeded

FORMULA = "steiner_total_formula"
RECOMPUTE = "steiner_total_recompute"
BRUTE = "steiner_total_brute"
M = 998244353


def spaced(values):
    """Layout of the formula and the exhaustive program: 'v ' each, one line feed."""
    return "".join(f"{v} " for v in values) + "\n"


def lines(values):
    """Layout of the recomputation: one value a line, nothing for no value."""
    return "".join(f"{v}\n" for v in values)


def printed(program, values):
    return lines(values) if program == RECOMPUTE else spaced(values)


def written_before(program, values):
    """What a refusing run has written: its answers so far, without the line
    feed that ends the one-line layout."""
    return lines(values) if program == RECOMPUTE else "".join(f"{v} " for v in values)


def stdin_of(parents):
    """parents: the 1-based parent values of vertices 2..n."""
    return f"{len(parents) + 1}\n" + " ".join(map(str, parents)) + "\n"


def hull_total(parents, count, mod=None):
    """Exact (or modular) total over the tree of the first count vertices.

    Each vertex v lies in the hull of every non-empty set that does not fit
    inside one component of the tree without v, so it counts
    (2^N - 1) - sum over those components C of (2^|C| - 1).
    """
    pw = (lambda k: pow(2, k, mod)) if mod else (lambda k: 2 ** k)
    par = [-1] + [p - 1 for p in parents[:count - 1]]
    size = [1] * count
    for v in range(count - 1, 0, -1):
        size[par[v]] += size[v]
    total = count * (pw(count) - 1)
    for v in range(1, count):
        total -= pw(size[v]) - 1  # v's subtree, a component of its parent
        total -= pw(count - size[v]) - 1  # the rest, a component of v
    return total % mod if mod else total


def path_total(n):
    return (n - 2) * 2 ** n + n + 2


def star_total(n):
    return n * 2 ** n - 1 - (n - 1) * (2 ** (n - 1) + 1)


def random_parents(rng, n):
    """A random recursive tree, or one of a few deeper or bushier shapes."""
    shape = rng.randrange(4)
    parents = []
    for k in range(2, n + 1):
        if shape == 0:
            parents.append(rng.randint(1, k - 1))
        elif shape == 1:  # mostly a path, with side branches
            parents.append(k - 1 if rng.random() < 0.7 else rng.randint(1, k - 1))
        elif shape == 2:  # few vertices with many children
            parents.append(rng.randint(1, min(k - 1, 3)))
        else:  # a caterpillar: leaves hung on a spine
            parents.append(max(1, k - 1 - (k % 2)))
    return parents


class SteinerTotal(ProgramTest):
    def assertSameLine(self, got, want, msg):
        """assertSame for the one-line layout, cut at the blanks, so that a
        failure names the first differing value rather than the whole line."""
        self.assertSame(got, want, msg, sep=b" ")

    def test_small_shapes_in_each_layout(self):
        rows = [
            ("1\n", []),
            ("2\n1\n", [4]),
            ("5\n1 2 3 4\n", [4, 13, 38, 103]),  # path
            ("5\n1 1 1 1\n", [4, 13, 36, 91]),  # star
            ("5\n1 1 2 2\n", [4, 13, 38, 97]),
            ("5\n1 2 2 3\n", [4, 13, 36, 97]),
            ("  6\t1\n\n1\r\n 3\t3 2", [4, 13, 38, 97, 250]),  # any white space, no final line end
            # no tree at all: n = 0, and an input without a count, read as n = 0
            ("0\n", []),
            ("", []),
            (" \n\t", []),
        ]
        self.table([(program, stdin, printed(program, values))
                    for stdin, values in rows for program in (FORMULA, RECOMPUTE, BRUTE)])

    def test_paths_and_stars_across_the_modulus(self):
        # the exact totals pass M at the path of 26 vertices; the modular two
        # keep reducing, every earlier value is the exact one
        for n, total in ((27, path_total), (27, star_total)):
            parents = list(range(1, n)) if total is path_total else [1] * (n - 1)
            exact = [total(k) for k in range(2, n + 1)]
            self.assertEqual(exact, [hull_total(parents, k) for k in range(2, n + 1)])
            residues = [t % M for t in exact]
            with self.subTest(shape=total.__name__):
                self.expect(FORMULA, stdin_of(parents), spaced(residues))
                self.expect(RECOMPUTE, stdin_of(parents), lines(residues))
        self.assertLess(path_total(25), M)
        self.assertGreater(path_total(26), M)

    def test_an_answer_that_is_a_multiple_of_the_modulus(self):
        # the exact total of this tree of 31 vertices is a multiple of M: the
        # modular two write 0 there, a residue, and not M
        parents = [1, 1, 1, 1, 5, 6, 7, 1, 9, 10, 10, 12, 13, 14, 1, 1, 17, 18, 19, 20, 21, 22, 23, 23, 25,
                   26, 26, 28, 29, 30]
        self.assertEqual(hull_total(parents, 31) % M, 0)
        residues = [hull_total(parents, k, M) for k in range(2, 32)]
        self.assertSameLine(self.output(FORMULA, stdin_of(parents)), spaced(residues), FORMULA)
        self.assertSame(self.output(RECOMPUTE, stdin_of(parents)), lines(residues), RECOMPUTE)

    def test_random_small_trees_all_three_agree(self):
        rng = seeded(3103)
        for _ in range(12):
            parents = random_parents(rng, rng.randint(2, 12))
            exact = [hull_total(parents, k) for k in range(2, len(parents) + 2)]
            stdin = stdin_of(parents)
            with self.subTest(parents=parents):
                for program in (FORMULA, RECOMPUTE, BRUTE):
                    self.assertSame(self.output(program, stdin), printed(program, exact), program)

    def test_larger_trees_modular_two_agree(self):
        rng = seeded(3101)
        for n in (1500, 1500, 1500, 1500):
            parents = random_parents(rng, n)
            want = [hull_total(parents, k, M) for k in range(2, n + 1)]
            stdin = stdin_of(parents)
            with self.subTest(shape=parents[:8]):
                self.assertSameLine(self.output(FORMULA, stdin), spaced(want), FORMULA)
                self.assertSame(self.output(RECOMPUTE, stdin), lines(want), RECOMPUTE)

    def test_large_random_tree(self):
        # a random recursive tree of 100000 vertices: both print the same
        # residues, and the last one matches the direct count
        rng = seeded(3102)
        parents = [rng.randint(1, k - 1) for k in range(2, 100001)]
        stdin = stdin_of(parents)
        formula = self.output(FORMULA, stdin).decode()
        recompute = self.output(RECOMPUTE, stdin).decode()
        self.assertTrue(formula.endswith(" \n"))
        self.assertSame(formula.split(), recompute.split(), "formula against recompute")
        self.assertEqual(recompute.count("\n"), 99999)
        self.assertEqual(int(recompute.split()[-1]), hull_total(parents, 100000, M))

    def test_formula_past_a_million_vertices(self):
        # beyond 2^20 vertices the formula's tables grow while the tree does:
        # every answer of a star, and the last answer of a random tree
        n = 2 ** 20 + 3
        want, half = [], 1
        for k in range(2, n + 1):
            half = half * 2 % M  # 2^(k - 1)
            want.append((k * 2 * half - 1 - (k - 1) * (half + 1)) % M)  # star_total(k) mod M
        self.assertEqual(want[:30], [star_total(k) % M for k in range(2, 32)])
        self.assertSameLine(self.output(FORMULA, stdin_of([1] * (n - 1)), timeout=30),
                            spaced(want), "star of 2^20 + 3 vertices")
        rng = seeded(3104)
        parents = [rng.randint(1, k - 1) for k in range(2, n + 1)]
        answers = self.output(FORMULA, stdin_of(parents), timeout=30).split()
        self.assertEqual(len(answers), n - 1)
        self.assertEqual(int(answers[-1]), hull_total(parents, n, M))

    def test_refusals(self):
        # the answers written before the fault, then one line naming it
        rows = [
            ("-1\n", [], "n = -1 is negative"),
            ("-2147483648\n1\n", [], "n = -2147483648 is negative"),
            ("x\n", [], "n is not a number in range"),
            ("99999999999999999999\n1\n", [], "n is not a number in range"),
            ("2\n", [], "input ends before the parent of vertex 2 of 2"),
            ("4\n1 2\n", [4, 13], "input ends before the parent of vertex 4 of 4"),
            ("4\n1 x 1\n", [4], "the parent of vertex 3 of 4 is not a number in range"),
            ("4\n1 99999999999999999999 1\n", [4], "the parent of vertex 3 of 4 is not a number in range"),
            # a count that the input does not back: refused at the end, quickly
            ("2147483647\n1 2\n", [4, 13], "input ends before the parent of vertex 4 of 2147483647"),
            # parents that are not earlier vertices: 0, the vertex itself, later ones
            ("4\n1 0 2\n", [4], "vertex 3: parent = 0 is outside 1..2"),
            ("4\n1 3 2\n", [4], "vertex 3: parent = 3 is outside 1..2"),
            ("4\n1 2 9\n", [4, 13], "vertex 4: parent = 9 is outside 1..3"),
            ("2\n2\n", [], "vertex 2: parent = 2 is outside 1..1"),
            ("3\n1 -1\n", [4], "vertex 3: parent = -1 is outside 1..2"),
            ("3\n1 2147483647\n", [4], "vertex 3: parent = 2147483647 is outside 1..2"),
            ("3\n1 -2147483648\n", [4], "vertex 3: parent = -2147483648 is outside 1..2"),
        ]
        cases = [(program, stdin, written_before(program, values), says)
                 for stdin, values, says in rows for program in (FORMULA, RECOMPUTE, BRUTE)
                 if not (program == BRUTE and stdin.startswith("2147483647"))]
        # the exhaustive program's table g holds 200006 vertices
        cases += [
            (BRUTE, "2147483647\n1 2\n", "", "n = 2147483647 is above 200006"),
            (BRUTE, "200007\n1\n", "", "n = 200007 is above 200006"),
            (BRUTE, "200006\n1 2\n", written_before(BRUTE, [4, 13]),
             "input ends before the parent of vertex 4 of 200006"),
        ]
        self.refusals(cases)


if __name__ == "__main__":
    main()
