// Counting the three-piece cuts from Z arrays, with a Z loop whose right end
// is exclusive. Shared by three_piece_cuts_zfunc (exact) and
// three_piece_cuts_zfunc_wrong (the variant).
//
// N = (n-1)(n-2)/2 cuts; subtract A (a = b: z[k] >= k), B (b = c: zr[k] >= k)
// and P (ab = bc: i + z[i] = n with 3i != n). The three kinds share only the
// cube cut (n/3, 2n/3), so the exact count is N - A - B - P + K, K = [s is a cube].
#pragma once
#include <bits/stdc++.h>
#include "solver_templates/refuse.h"
using namespace std;

// Z array of t; with border_test, each ab = bc cut (i, n - i) other than
// i = n/3 lowers ans once.
vector<int> z_array(const string& t, bool border_test, long long& ans) {
    int n = t.size();
    vector<int> z(n, 0);
    for (int i = 1, l = 0, r = 0; i < n; i++) {
        if (i < r) z[i] = min(r - i, z[i - l]);
        while (i + z[i] < n && t[z[i]] == t[i + z[i]]) z[i]++;
        if (i + z[i] > r) l = i, r = i + z[i];
        if (border_test && z[i] > i && i + z[i] == n && z[i] != 2 * i) ans--;
    }
    return z;
}

// What count_cuts counts: the exact count, N - A - B - P + K, and 0 for an
// empty token; or the variant's N - A - B - P, which subtracts the cube cut
// twice, with N = 1 for an empty token.
enum class counting { exact, cube_cut_twice };

// A token longer than a 32-bit length holds is refused.
long long count_cuts(const string& s, counting mode) {
    if (s.size() > INT_MAX) refuse("token of %zu bytes is above the %d that a 32-bit length holds", s.size(), INT_MAX);
    int n = s.size();
    bool exact = mode == counting::exact;
    long long ans = 0;
    vector<int> z = z_array(s, true, ans);

    // (n-1)(n-2)/2 is 1 at n = 0, where no cut exists
    if (n > 0 || !exact) ans += (long long)(n - 1) * (n - 2) / 2;
    if (n > 2)
        for (int k = 1; k <= (n - 1) / 2; k++)
            if (z[k] >= k) ans--;

    string rs(s.rbegin(), s.rend());
    vector<int> zr = z_array(rs, false, ans);
    // the b = c cut with |b| = |c| = n/3 is an a = b cut too, already
    // subtracted, exactly when s is a cube; the variant subtracts it again.
    // third is 0 (no k) when 3 does not divide n; 3 * k would overflow an int
    // for n above 715827882
    int third = n % 3 == 0 ? n / 3 : 0;
    if (n > 2)
        for (int k = 1; k <= (n - 1) / 2; k++)
            if (zr[k] >= k && !(exact && k == third && z[k] >= k)) ans--;
    return ans;
}
