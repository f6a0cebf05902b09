// Closest stable pairing, alternative: deferred acceptance. The elements of a
// propose to the elements of b nearest first; an element of b trades its
// partner only for a strictly nearer proposer.
#include "closest_pairing/pairing_io.h"

int main() {
    int n;
    vector<int> a, b;
    read_lists(n, a, b);

    // Positions in sorted_a name the proposers, positions in sorted_b the
    // acceptors; (value, index) pairs sort equal values by index.
    vector<pair<int, int>> sorted_a(n), sorted_b(n);
    for (int i = 0; i < n; i++) sorted_a[i] = {a[i], i};
    for (int j = 0; j < n; j++) sorted_b[j] = {b[j], j};
    sort(sorted_a.begin(), sorted_a.end());
    sort(sorted_b.begin(), sorted_b.end());

    // Untried candidates: next_left[p] and below hold b values at most the
    // proposer's (an equal value lies on the low side), next_right[p] and
    // above the greater ones.
    vector<int> next_left(n), next_right(n);
    for (int p = 0; p < n; p++) {
        int lo = -1, hi = n;
        while (hi - lo > 1) {
            int mid = (lo + hi) / 2;
            if (sorted_b[mid].first > sorted_a[p].first) hi = mid;
            else lo = mid;
        }
        next_left[p] = lo;
        next_right[p] = hi;
    }

    vector<int> partner(n, -1);
    deque<int> proposers;
    for (int p = 0; p < n; p++) proposers.push_back(p);
    while (!proposers.empty()) {
        int p = proposers.front();
        proposers.pop_front();
        int L = next_left[p], R = next_right[p], A = sorted_a[p].first;
        // Nearest untried candidate; an equal distance goes to the low side.
        int q;
        if (L == -1) q = R;
        else if (R == n) q = L;
        else q = abs(A - sorted_b[R].first) < abs(A - sorted_b[L].first) ? R : L;
        if (q == L) next_left[p] = L - 1;
        else next_right[p] = R + 1;

        if (partner[q] == -1) {
            partner[q] = p;
        } else {
            int k = partner[q], B = sorted_b[q].first;
            if (abs(B - A) < abs(B - sorted_a[k].first)) {
                partner[q] = p;
                proposers.push_back(k);
            } else {
                proposers.push_back(p);  // a tie keeps the earlier proposer
            }
        }
    }

    vector<pair<int, int>> pairs(n);
    for (int q = 0; q < n; q++) pairs[q] = {sorted_a[partner[q]].second, sorted_b[q].second};
    write_pairs(pairs);
    return 0;
}
