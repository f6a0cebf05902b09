// Counting the three-piece cuts from Z arrays, with a Z loop whose right end
// is inclusive and whose border test lowers the global ans. Shared by
// three_piece_cuts_zfunc_flag (exact) and three_piece_cuts_zfunc_twice (the
// variant that runs the border test over both the string and its reverse).
// The terms are those of z_exclusive.h.
#pragma once
#include <bits/stdc++.h>
#include "solver_templates/refuse.h"
using namespace std;

long long ans;

vector<int> z_function(string s, bool subtract_borders) {
    int n = s.size();
    vector<int> z(n, 0);
    if (n <= 1) return z;
    for (int i = 1, l = 0, r = 0; i < n; i++) {
        if (i <= r) z[i] = min(r - i + 1, z[i - l]);
        while (i + z[i] < n && s[z[i]] == s[i + z[i]]) z[i]++;
        if (i + z[i] - 1 > r) l = i, r = i + z[i] - 1;
        if (subtract_borders && z[i] > i && i + z[i] == n && z[i] != 2 * i) ans--;
    }
    return z;
}

// What count_cuts counts: the exact count, 0 for an empty token; or the
// variant's N - A - B - 2P + D, which subtracts the ab = bc cuts (the
// borders) once more over the reverse, with N = 1 for an empty token.
enum class counting { exact, borders_twice };

// A token longer than a 32-bit length holds is refused.
void count_cuts(string& s, counting mode) {
    if (s.size() > INT_MAX) refuse("token of %zu bytes is above the %d that a 32-bit length holds", s.size(), INT_MAX);
    int n = s.size();
    bool twice = mode == counting::borders_twice;
    // (n-1)(n-2)/2 is 1 at n = 0, where no cut exists
    ans = (n > 0 || twice) ? (long long)(n - 1) * (n - 2) / 2 : 0;
    vector<int> z = z_function(s, true);
    reverse(s.begin(), s.end());
    // the reverse has the same ab = bc cuts: the variant subtracts them again
    vector<int> zr = z_function(s, twice);
    // third is 0 (no h) when 3 does not divide n; 3 * h would overflow an int
    // for n above 715827882
    int third = n % 3 == 0 ? n / 3 : 0;
    if (n > 2)
        for (int h = 1; h <= (n - 1) / 2; h++) {
            if (z[h] >= h) ans--;
            // the b = c cut with |b| = |c| = n/3 is an a = b cut too exactly
            // when s is a cube; the variant never subtracts it
            bool equal_thirds = h == third && (twice || z[h] >= h);
            if (!equal_thirds && zr[h] >= h) ans--;
        }
}
