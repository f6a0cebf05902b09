// Ring order, alternative on the standard streams: the library's sort on the
// ring number, every index followed by a blank and no line end.
#include "pelmar/ring.h"
#include "solver_templates/plain_solver.h"
#include "solver_templates/refuse.h"

struct pelm {
    int x, y;
    int index;  // 1-based input position, printed as it is
};

int solve() {
    int n;
    need_count(n, "n");
    if (n < 0) refuse("n = %d is negative", n);
    if (n == 0) return 0;
    // At most points_up_front records before the points are read, as in
    // pelmar_sort.
    vector<pelm> a(min(n, points_up_front));
    for (int i = 0; i < n; i++) {
        if (i == (int)a.size()) a.emplace_back();
        need(a[i].x, "point %d of %d", i + 1, n);
        need(a[i].y, "point %d of %d", i + 1, n);
        a[i].index = i + 1;
    }
    // Unstable and without a tie-break, as in pelmar_sort.
    sort(a.begin(), a.end(), [](const pelm& l, const pelm& r) { return ring(l.x, l.y) < ring(r.x, r.y); });
    for (int p = 0; p < n; p++)
        if (!fits(p, ring(a[p].x, a[p].y))) {
            cout << -1;
            return 0;
        }
    for (int j = 0; j < n; j++) cout << a[j].index << " ";
    return 0;
}
