// Closest stable pairing, variant: the elements of a, in an order shuffled by
// the unseeded rand, each take the nearest remaining element of b. An early
// element can take the b that a later one is nearer to, so the pairing is not
// always stable.
#include "closest_pairing/pairing_io.h"

int main() {
    int n;
    vector<int> a, b;
    read_lists(n, a, b);

    vector<pair<int, int>> shuffled_a(n);
    for (int i = 0; i < n; i++) shuffled_a[i] = {a[i], i};
    // The random_shuffle loop written out, so that the draws are the same
    // with every standard library: one rand() per position k = 1..n-1.
    for (int k = 1; k < n; k++) {
        int r = rand() % (k + 1);
        if (r != k) swap(shuffled_a[r], shuffled_a[k]);
    }

    set<pair<int, int>> remaining_b;
    for (int j = 0; j < n; j++) remaining_b.insert({b[j], j});

    vector<pair<int, int>> pairs;
    for (auto& [v, i] : shuffled_a) {
        // The search key carries the a element's own index: among b values
        // equal to v it finds the first index not below i.
        auto it = remaining_b.lower_bound({v, i});
        if (it == remaining_b.end()) {
            it = prev(it);
        } else if (it != remaining_b.begin()) {
            auto before = prev(it);
            // On equal distance the element above, the one found, is kept.
            if (abs(before->first - v) < abs(it->first - v)) it = before;
        }
        pairs.push_back({i, it->second});
        remaining_b.erase(it);
    }

    write_pairs(pairs);
    return 0;
}
