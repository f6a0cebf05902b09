// Counting the three-piece cuts from Z arrays, with a Z loop whose right end
// is exclusive. Shared by three_piece_cuts_zfunc (exact) and
// three_piece_cuts_zfunc_wrong (the variant).
//
// N = (n-1)(n-2)/2 cuts; subtract A (a = b: z[k] >= k), B (b = c: zr[k] >= k)
// and P (ab = bc: i + z[i] = n with 3i != n). The three kinds share only the
// cube cut (n/3, 2n/3), so the exact count is N - A - B - P + K, K = [s is a cube].
#pragma once
#include <bits/stdc++.h>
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

// exact: N - A - B - P + K, and 0 for an empty token.
// otherwise (the variant): N - A - B - P, with N = 1 for an empty token.
long long count_cuts(const string& s, bool exact) {
    int n = s.size();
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
    // subtracted, exactly when s is a cube; the variant subtracts it again
    if (n > 2)
        for (int k = 1; k <= (n - 1) / 2; k++)
            if (zr[k] >= k && !(exact && 3 * k == n && z[k] >= k)) ans--;
    return ans;
}
