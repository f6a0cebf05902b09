// Three-piece cuts, exhaustive by strings: builds the parts of every cut and
// compares concatenations byte for byte, in O(n^3). Exact on every input.
#include <bits/stdc++.h>
#include "solver_templates/seeded_solver.h"
using namespace std;

void solve() {
    string s;
    cin >> s;
    int n = s.size();
    int ans = 0;
    if (n > 1)
        for (int i = 1; i < n; i++) {
            string a = s.substr(0, i);
            for (int j = 1; i + j < n; j++) {
                string b = s.substr(i, j), c = s.substr(i + j);
                if (a + b == a + c) continue;  // b = c
                if (a + b == b + c) continue;  // ab = bc
                if (a + c != b + c) ans++;     // a != b
            }
        }
    cout << ans << "\n";
}
