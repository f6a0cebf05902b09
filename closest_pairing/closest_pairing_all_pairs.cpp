// Closest stable pairing, exhaustive: sorts all n*n (distance, i, j) records
// and joins every pair whose two elements are both still free.
#include "closest_pairing/pairing_io.h"

int main() {
    int n;
    vector<int> a, b;
    read_lists(n, a, b);

    vector<pair<int, pair<int, int>>> triples;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++) triples.push_back({abs(a[i] - b[j]), {i, j}});
    // Equal distances: the smaller position in a first, then in b.
    sort(triples.begin(), triples.end());

    vector<bool> free_a(n, true), free_b(n, true);
    vector<pair<int, int>> pairs;
    for (auto& [d, ij] : triples) {
        auto [i, j] = ij;
        if (free_a[i] && free_b[j]) {
            free_a[i] = free_b[j] = false;
            pairs.push_back({i, j});
        }
    }

    write_pairs(pairs);
    return 0;
}
