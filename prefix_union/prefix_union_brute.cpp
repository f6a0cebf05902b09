// Live prefix union, exhaustive: after every query collects every non-empty
// prefix of every live string as text and prints how many differ. Exact; for
// small inputs, its cost grows with the squares of the live strings' lengths.
#include <bits/stdc++.h>
#include "solver_templates/refuse.h"
using namespace std;

const int N = 100007;

int f[N];    // letter of node x
int par[N];  // parent node of x; string k is node k - 1
int del[N];  // 1 once string x + 1 has been removed

int main() {
    int q;
    need_count(q, "the number of queries");
    if (q < 0) refuse("q = %d is negative", q);
    int cnt = 1;
    for (int query = 1; query <= q; query++) {
        int t, p;
        need(t, "query %d of %d", query, q);
        if (t == 1) {
            if (cnt == N)
                refuse("query %d creates a string beyond the %d that the tables hold", query, N - 1);
            char c;
            need(p, "the string number of query %d", query);
            need(c, "the letter of query %d", query);
            // strings 1..cnt exist; p is checked before p - 1 is formed
            if (p < 1 || p > cnt)
                refuse("query %d: p = %d is outside 1..%d, the strings made so far", query, p, cnt);
            par[cnt] = p - 1;
            f[cnt] = c;
            cnt++;
        } else {
            // only marks the string: removing it twice, or string 1, changes
            // nothing, and a string not made yet is marked in advance
            need(p, "the string number of query %d", query);
            if (p < 1 || p > N) refuse("query %d: p = %d is outside 1..%d", query, p, N);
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
