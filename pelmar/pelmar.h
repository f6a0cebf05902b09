// The point record of the scanf programs and the sort-based ring order that
// pelmar_sort and its two variants share; they differ only in the key.
#pragma once
#include "pelmar/ring.h"

struct Pelmar {
    int x, y;
    int index;  // 0-based input position, printed plus 1
};

// Reads n points, sorts them by key(point) alone and prints the 1-based
// indices in sorted order, or -1 when a position check fails.
template <class Key>
void sort_by_key(Key key) {
    int n;
    scanf("%d", &n);
    if (n == 0) return;
    vector<Pelmar> a(n);
    for (int i = 0; i < n; i++) {
        scanf("%d%d", &a[i].x, &a[i].y);
        a[i].index = i;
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
