// Input and output shared by the four closest-pairing programs: the two
// lists a and b of one test, and the joined pairs written as 1-based
// positions, one "i j" line each.
#pragma once
#include <bits/stdc++.h>
using namespace std;

// Unsynchronises and unties the streams, then reads n, a_1..a_n and b_1..b_n.
// The lists are zero-filled first, so a value that cannot be read stays 0.
// An n below 1 is read as an empty test.
void read_lists(int& n, vector<int>& a, vector<int>& b) {
    ios_base::sync_with_stdio(false);
    cin.tie(nullptr);
    n = 0;  // stays 0 when the input holds no number at all
    cin >> n;
    if (n < 0) n = 0;
    a.assign(n, 0);
    b.assign(n, 0);
    for (int i = 0; i < n; i++) cin >> a[i];
    for (int j = 0; j < n; j++) cin >> b[j];
}

// One line per pair (a index, b index), both 0-based, in the given order.
void write_pairs(const vector<pair<int, int>>& pairs) {
    for (auto& [i, j] : pairs) cout << i + 1 << " " << j + 1 << "\n";
}
