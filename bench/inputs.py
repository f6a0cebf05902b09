"""Deterministic generators of the benchmark inputs, at the problems' bounds.

Each generator takes a random.Random and a scale (1.0 for the full size, small
for the quick run) and returns the input text as bytes.
"""


def size(full, scale, least=1):
    return max(least, int(full * scale))


def lines(items):
    return ("\n".join(items) + "\n").encode()


# Live prefix union: creations "1 p c", removals "2 p" of a third of the strings.

def prefix_union(rng, scale, shape):
    creations = size(100006, scale, 10)
    queries, live = [], []
    for made in range(creations):
        string = made + 2  # string 1 is the empty string
        if shape == "chain":
            parent = string - 1
        elif shape == "fan":  # a long chain, then wide fans hanging off it
            parent = string - 1 if made < creations // 2 else rng.randint(1, creations // 2 + 1)
        else:
            parent = rng.randint(1, string - 1)
        queries.append(f"1 {parent} {rng.choice('ab')}")
        live.append(string)
        if rng.random() < 1 / 3 and len(live) > 1:
            k = rng.randrange(len(live))
            live[k], live[-1] = live[-1], live[k]
            queries.append(f"2 {live.pop()}")
    return lines([str(len(queries))] + queries)


# Three-piece cuts: one token.

def token(rng, scale, full, kind):
    n = size(full, scale, 3)
    if kind == "same":
        return b"a" * n + b"\n"
    return bytes(rng.choice(b"ab") for _ in range(n)) + b"\n"


# Subtree-hull sums: n, then the parents of vertices 2..n.

def tree(rng, scale, full, shape):
    n = size(full, scale, 2)
    if shape == "path":
        parents = [v - 1 for v in range(2, n + 1)]
    elif shape == "star":
        parents = [1] * (n - 1)
    else:
        parents = [rng.randint(1, v - 1) for v in range(2, n + 1)]
    return lines([str(n), " ".join(map(str, parents))])


# Closest stable pairing: n, the n values a, the n values b.

def pairing(rng, scale, full):
    n = size(full, scale, 2)
    a = [rng.randint(-10**9, 10**9) for _ in range(n)]
    b = [rng.randint(-10**9, 10**9) for _ in range(n)]
    return lines([str(n), " ".join(map(str, a)), " ".join(map(str, b))])


# Rod passage: n m, then n rows of "." and "#".

def serpentine(n, m):
    """The rows of a corridor one cell wide, for m >= 3: the even rows are free
    from column 1 to m - 2 and joined through one gap in each odd row, below
    the right end of rows 0, 4, 8, ... and below the left end of rows 2, 6,
    10, ...; (0, 0) is the only free cell of column 0 and the right end of the
    last even row the only one of column m - 1. The free cells join up only
    along the corridor, so the search of the rod of one cell follows it to
    its end, deep; the answer is 1."""
    rows = []
    for i in range(n):
        row = ["#"] * m
        if i % 2 == 0:
            row[1:m - 1] = ["."] * (m - 2)
        else:
            row[m - 2 if i % 4 == 1 else 1] = "."
        rows.append(row)
    rows[0][0] = "."
    rows[n - 1 - (n - 1) % 2][m - 1] = "."
    return ["".join(row) for row in rows]


def grid(rng, scale, shape):
    n = m = size(301, scale, 5)
    if shape == "free":
        rows = ["." * m] * n
    elif shape == "random":
        rows = ["".join("#" if rng.random() < 0.2 else "." for _ in range(m)) for _ in range(n)]
    else:
        rows = serpentine(n, m)
    return lines([f"{n} {m}"] + rows)


# Ring order: n, then n pairs x y.

def points(rng, scale):
    n = size(10**6, scale, 1)
    pts = [f"{rng.randint(-10**9, 10**9)} {rng.randint(-10**9, 10**9)}" for _ in range(n)]
    return lines([str(n)] + pts)


# Square-plus-one factors: q, then q values x.

def queries(rng, scale, full, low, high):
    q = size(full, scale, 1)
    return lines([str(q)] + [str(rng.randint(low, high)) for _ in range(q)])


# Plus rows: n m, then n rows of m characters, few of them holding a "+".

def plus_rows(rng, scale):
    n, m = size(10**6, scale, 1), 100
    rows = []
    for _ in range(n):
        row = ["-"] * m
        if rng.random() < 0.5:
            row[rng.randrange(m)] = "+"
        rows.append("".join(row))
    return lines([f"{n} {m}"] + rows)


# Cheapest offer: n k, then n offers a b c.

def offers(rng, scale):
    n = size(10**6, scale, 1)
    offers = [f"{rng.randint(0, 10**6)} {rng.randint(0, 10**6)} {rng.randint(0, 1000)}" for _ in range(n)]
    return lines([f"{n} 1000"] + offers)
