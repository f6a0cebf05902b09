// Ring order, reference: an ordered set keyed by ring number, then input index.
#include "pelmar/pelmar.h"

bool operator<(const Pelmar& a, const Pelmar& b) {
    int ra = ring(a.x, a.y), rb = ring(b.x, b.y);
    if (ra != rb) return ra < rb;
    return a.index < b.index;
}

int main() {
    int n = read_count();
    set<Pelmar> points;
    for (int i = 0; i < n; i++) {
        Pelmar a;
        read_point(a, i, n);
        points.insert(a);
    }
    if (n == 0) return 0;

    vector<int> order(n);
    for (int p = 0; p < n; p++) {
        Pelmar a = *points.begin();
        points.erase(points.begin());
        // The point (-2147483648, -2147483648) has ring -2147483648 and
        // always comes first, so it fails here at p = 0: ring - p cannot wrap.
        if (ring(a.x, a.y) - p <= 0) {
            puts("-1");
            return 0;
        }
        order[p] = a.index;
    }
    for (int j = 0; j < n; j++) printf("%d%c", order[j] + 1, " \n"[j == n - 1]);
    return 0;
}
