// Subtree-hull sums, exhaustive: after each arrival, every vertex set's hull
// is built as the union of the tree paths between all pairs of its members.
// The total is a signed 32-bit counter that wraps.
//
// n above the 200006 vertices that g holds, a negative n, a parent value that
// does not name an earlier vertex, input that ends early and a token that is
// not a number are refused.
#include <bits/stdc++.h>
#include "solver_templates/refuse.h"
using namespace std;

const int N = 200006;

// Seeded from the clock at start-up; nothing draws from it.
mt19937 rnd((uint32_t)chrono::system_clock::now().time_since_epoch().count());

vector<int> g[N];
set<int> q;
vector<int> a;

// Walks the whole tree from v; the path from the start to target goes into q.
void zhfs(int v, int from, int target) {
    a.push_back(v);
    if (v == target) q.insert(a.begin(), a.end());
    for (int u : g[v])
        if (u != from) zhfs(u, v, target);
    a.pop_back();
}

// A plain walk over the tree; the program does not call it.
void dfs(int v, int from) {
    for (int u : g[v])
        if (u != from) dfs(u, v);
}

int main() {
    ios_base::sync_with_stdio(false);
    cin.tie(nullptr);
    int n;
    need_count(n, "n");
    if (n < 0) refuse("n = %d is negative", n);
    if (n > N) refuse("n = %d is above %d", n, N);
    vector<int> parent(n, -1);
    for (int i = 1; i < n; i++) {
        need(parent[i], "the parent of vertex %d of %d", i + 1, n);
        if (parent[i] < 1 || parent[i] > i)
            refuse("vertex %d: parent = %d is outside 1..%d", i + 1, parent[i], i);
        int p = --parent[i];
        g[p].push_back(i);
        g[i].push_back(p);

        // 31 vertices turn the count negative, and no set is examined; from
        // 32 on the one is shifted out of the 32 bits, the count is 0 and
        // again no set is examined.
        int mask_count = i + 1 < 32 ? (int)(1u << (i + 1)) : 0;
        int total = 0;
        for (int mask = 0; mask < mask_count; mask++) {
            vector<int> members;
            for (int j = 0; j <= i; j++)
                if (mask >> j & 1) members.push_back(j);
            q.clear();
            for (int x : members)
                for (int y : members)
                    if (x <= y) zhfs(x, -1, y);
            // Wraps modulo 2^32 past 2147483647.
            if (!members.empty()) total = (int)((unsigned)total + (unsigned)q.size());
        }
        cout << total << " ";
    }
    cout << "\n";
    return 0;
}
