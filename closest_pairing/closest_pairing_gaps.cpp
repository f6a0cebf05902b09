// Closest stable pairing, reference: repeatedly joins the two neighbouring
// values from different lists with the smallest difference, in O(n log n).
#include "closest_pairing/pairing_io.h"

// An element is (value, (side, index)), side 0 for a and 1 for b; a gap
// record is (difference, (side, index) of its left element). Both orders are
// lexicographic, so equal values put a before b and equal differences take
// a record whose left element comes from a first.
typedef pair<int, pair<int, int>> element;

// Diagnostic dump of an element or a gap record.
void print(const element& e) {
    cerr << e.first << " " << e.second.first << " " << e.second.second << endl;
}

int main() {
    int n;
    vector<int> a, b;
    read_lists(n, a, b);

    // Both sets are built from sorted ranges: each element is then appended
    // at the set's end without a search, and the nodes lie in memory in the
    // set's order, which halves the running time on large inputs.
    vector<element> elements;
    for (int i = 0; i < n; i++) elements.push_back({a[i], {0, i}});
    for (int j = 0; j < n; j++) elements.push_back({b[j], {1, j}});
    sort(elements.begin(), elements.end());
    set<element> merged_values(elements.begin(), elements.end());

    // One record for every two neighbours that come from different lists.
    vector<element> records;
    for (auto it = merged_values.begin(); it != merged_values.end() && next(it) != merged_values.end(); ++it) {
        auto nx = next(it);
        if (it->second.first != nx->second.first)
            records.push_back({nx->first - it->first, it->second});
    }
    sort(records.begin(), records.end());
    set<element> gaps(records.begin(), records.end());

    vector<pair<int, int>> pairs;
    while (!gaps.empty()) {
        auto [side, index] = gaps.begin()->second;
        gaps.erase(gaps.begin());
        auto l = merged_values.find({side == 0 ? a[index] : b[index], {side, index}});
        auto r = next(l);
        element L = *l, R = *r;
        if (side == 0) pairs.push_back({L.second.second, R.second.second});
        else pairs.push_back({R.second.second, L.second.second});

        // Joining L and R makes their outer neighbours P and N adjacent.
        bool has_p = l != merged_values.begin();
        element P = has_p ? *prev(l) : element();
        if (has_p && P.second.first != L.second.first)
            gaps.erase({L.first - P.first, P.second});
        auto nx = next(r);
        if (nx != merged_values.end()) {
            element N = *nx;
            if (N.second.first != R.second.first) gaps.erase({N.first - R.first, R.second});
            if (has_p && P.second.first != N.second.first) gaps.insert({N.first - P.first, P.second});
        }
        merged_values.erase(l);
        merged_values.erase(r);
    }

    write_pairs(pairs);
    return 0;
}
