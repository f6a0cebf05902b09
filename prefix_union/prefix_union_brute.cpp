// Live prefix union, exhaustive: after every query collects every non-empty
// prefix of every live string as text and prints how many differ. Exact; for
// small inputs, its cost grows with the squares of the live strings' lengths.
#include <bits/stdc++.h>
using namespace std;

const int N = 100007;

int f[N];    // letter of node x
int par[N];  // parent node of x; string k is node k - 1
int del[N];  // 1 once string x + 1 has been removed

int main() {
    int q;
    cin >> q;
    int cnt = 1;
    while (q--) {
        int t, p;
        cin >> t;
        if (t == 1) {
            char c;
            cin >> p >> c;
            par[cnt] = p - 1;
            f[cnt] = c;
            cnt++;
        } else {
            // only marks the string: removing it twice changes nothing
            cin >> p;
            del[p - 1] = 1;
        }
        set<string> prefixes;
        for (int i = 1; i < cnt; i++) {
            if (del[i]) continue;
            // the string of i read upward: each stage is one of its prefixes
            string cur;
            int v = i;
            do {
                cur += (char)f[v];
                prefixes.insert(cur);
                v = par[v];
            } while (v > 0);
        }
        cout << (int)prefixes.size() << "\n";
    }
    return 0;
}
