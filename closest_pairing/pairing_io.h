// Input and output shared by the four closest-pairing programs: the two
// lists a and b of one test, and the joined pairs written as 1-based
// positions, one "i j" line each.
#pragma once
#include <bits/stdc++.h>
using namespace std;

#include "solver_templates/refuse.h"

// The first position holding value v, as a list letter and a 1-based index.
// v is a value of the test: when a does not hold it, b does.
pair<char, int> position_of(int v, const vector<int>& a, const vector<int>& b) {
    auto in_a = find(a.begin(), a.end(), v);
    if (in_a != a.end()) return {'a', int(in_a - a.begin()) + 1};
    return {'b', int(find(b.begin(), b.end(), v) - b.begin()) + 1};
}

// Distances are 32-bit differences of two values, so the programs take only
// tests whose 2n values all lie within 2147483647 of each other; a wider
// test is refused, naming its smallest and its largest value.
void refuse_wide_span(const vector<int>& a, const vector<int>& b) {
    if (a.empty()) return;
    int lo = a[0], hi = a[0];
    for (int x : a) lo = min(lo, x), hi = max(hi, x);
    for (int x : b) lo = min(lo, x), hi = max(hi, x);
    if (int64_t(hi) - lo <= INT_MAX) return;
    auto [lo_list, lo_index] = position_of(lo, a, b);
    auto [hi_list, hi_index] = position_of(hi, a, b);
    refuse("%c_%d = %d and %c_%d = %d are more than 2147483647 apart", lo_list, lo_index, lo,
           hi_list, hi_index, hi);
}

// Unsynchronises and unties the streams, then reads n, a_1..a_n and b_1..b_n.
// An input without any token is n = 0, and an n below 1 is an empty test.
// The lists grow as their values arrive, so a count beyond the values given
// is refused where the input ends, without taking memory for the count first.
void read_lists(int& n, vector<int>& a, vector<int>& b) {
    ios_base::sync_with_stdio(false);
    cin.tie(nullptr);
    need_count(n, "n");
    if (n < 0) n = 0;
    for (int i = 0; i < n; i++) {
        int v;
        need(v, "a_%d of %d", i + 1, n);
        a.push_back(v);
    }
    for (int j = 0; j < n; j++) {
        int v;
        need(v, "b_%d of %d", j + 1, n);
        b.push_back(v);
    }
    refuse_wide_span(a, b);
}

// One line per pair (a index, b index), both 0-based, in the given order.
void write_pairs(const vector<pair<int, int>>& pairs) {
    for (auto& [i, j] : pairs) cout << i + 1 << " " << j + 1 << "\n";
}
