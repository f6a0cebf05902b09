// Three-piece cuts, exhaustive by strings: builds the parts of every cut and
// compares concatenations byte for byte, in O(n^3). Exact on every token it
// takes; a token longer than 65537 bytes, whose count can leave the 32-bit
// range, is refused.
#include <bits/stdc++.h>
#include "solver_templates/refuse.h"
#include "solver_templates/seeded_solver.h"
using namespace std;

void solve() {
    string s;
    cin >> s;
    // (n-1)(n-2)/2 cuts stay below 2^31 up to n = 65537
    if (s.size() > 65537) refuse("token of %zu bytes is above the 65537 whose count a 32-bit int holds", s.size());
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
