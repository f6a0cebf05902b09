// The point record of the scanf programs, their reading of the count and the
// points, and the sort-based ring order that pelmar_sort and its two variants
// share; they differ only in the key.
#pragma once
#include "pelmar/ring.h"
#include "solver_templates/refuse.h"

struct Pelmar {
    int x, y;
    int index;  // 0-based input position, printed plus 1
};

// The count n; an input without any token is n = 0.
inline int read_count() {
    int n;
    scan_count(n, "n");
    if (n < 0) refuse("n = %d is negative", n);
    return n;
}

// Point i (0-based) of n into a, read with one "%d%d".
inline void read_point(Pelmar& a, int i, int n) {
    int got = scanf("%d%d", &a.x, &a.y);
    if (got != 2) refuse_item(feof(stdin), "point %d of %d", i + 1, n);
    a.index = i;
}

// Reads n points, sorts them by key(point) alone and prints the 1-based
// indices in sorted order, or -1 when a position check fails.
template <class Key>
void sort_by_key(Key key) {
    int n = read_count();
    if (n == 0) return;
    // A count larger than the points that follow is refused at the end of
    // the input, having claimed at most points_up_front records.
    vector<Pelmar> a(min(n, points_up_front));
    for (int i = 0; i < n; i++) {
        if (i == (int)a.size()) a.emplace_back();
        read_point(a[i], i, n);
    }
    // Unstable and without a tie-break: from 17 points on, equal keys come
    // out in whatever order the library's sort leaves them.
    sort(a.begin(), a.end(), [&](const Pelmar& l, const Pelmar& r) { return key(l) < key(r); });
    for (int p = 0; p < n; p++)
        if (!fits(p, key(a[p]))) {
            puts("-1");
            return;
        }
    for (int j = 0; j < n; j++) printf("%d%c", a[j].index + 1, " \n"[j == n - 1]);
}
