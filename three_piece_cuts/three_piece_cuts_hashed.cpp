// Three-piece cuts, exhaustive by hashing: tests every cut (i, j) with two
// polynomial prefix hashes (base 239017, moduli 1e9+7 and 1e9+9) in O(n^2).
// A token longer than the tables hold is refused.
#include <bits/stdc++.h>
#include "solver_templates/plain_solver.h"
#include "solver_templates/refuse.h"
using namespace std;

const long long B = 239017, M1 = 1000000007, M2 = 1000000009;
const int MAXN = 500015;  // the powers go up to n + 4, so n <= 500010

long long hash1[MAXN], hash2[MAXN], pw1[MAXN], pw2[MAXN];

// Letter value: the byte as a signed 8-bit number.
long long v(char x) { return (signed char)x; }

void calc_prefix(const string& s) {
    int n = s.size();
    for (int i = 0; i < n; i++) {
        if (i == 0) {
            hash1[0] = hash2[0] = v(s[0]);
        } else {
            hash1[i] = (hash1[i - 1] * B + v(s[i])) % M1;
            hash2[i] = (hash2[i - 1] * B + v(s[i])) % M2;
        }
    }
}

// Hash pair of s[l, r], bounds inclusive. Inline: the counting loop calls it
// five times a cut.
inline pair<int, int> get_hash(int l, int r) {
    int len = r - l + 1;
    long long t1 = l == 0 ? 0 : pw1[len] * hash1[l - 1] % M1;
    long long t2 = l == 0 ? 0 : pw2[len] * hash2[l - 1] % M2;
    return {(int)((hash1[r] + M1 - t1) % M1), (int)((hash2[r] + M2 - t2) % M2)};
}

int solve() {
    string s;
    cin >> s;
    if (s.size() > MAXN - 5) refuse("token of %zu bytes is above the %d that the tables hold", s.size(), MAXN - 5);
    int n = s.size();
    calc_prefix(s);
    pw1[0] = pw2[0] = 1;
    for (int k = 1; k <= n + 4; k++) {
        pw1[k] = pw1[k - 1] * B % M1;
        pw2[k] = pw2[k - 1] * B % M2;
    }

    long long ans = 0;
    if (n > 1)
        for (int i = 1; i <= n - 2; i++)
            for (int j = i + 1; j <= n - 1; j++) {
                auto a = get_hash(0, i - 1), b = get_hash(i, j - 1), c = get_hash(j, n - 1);
                auto ab = get_hash(0, j - 1), bc = get_hash(i, n - 1);
                if (a == b || b == c || ab == bc) continue;
                ans++;
            }
    cout << ans;
    return 0;
}
