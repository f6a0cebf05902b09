// Subtree-hull sums of a growing tree, keeping two sums per vertex over the
// vertex sets of its subtree and recomputing them for every ancestor of each
// new vertex. The answer counts every non-empty set once, at the highest
// vertex of its hull.
#include <bits/stdc++.h>
#include "solver_templates/seeded_solver.h"
using namespace std;

const int M = 998244353;

// a becomes a + b, minus M once when that reaches M.
void add(int& a, int b) {
    a += b;
    a -= a >= M ? M : 0;  // a select, not a branch: whether it is due is data-dependent
}

int mult(int a, int b) { return (int)((long long)a * b % M); }

// For a vertex v with subtree sub(v), over the non-empty sets S of sub(v):
// joined = sum of |hull(S + v)|; topped = the same over the sets whose hull
// already holds v.
struct HullSums {
    int joined, topped;
};

void solve() {
    int n;
    cin >> n;
    vector<vector<int>> children(1);
    vector<int> parent{-1}, subtree_size{1};
    vector<HullSums> hull_sums{{1, 1}};
    vector<int> pow2{1};
    for (int k = 1; k <= n + 9; k++) pow2.push_back((int)(2LL * pow2[k - 1] % M));

    int total = 1;
    if (n <= 1) return;
    for (int i = 1; i < n; i++) {
        int p;
        cin >> p;
        p--;
        children.emplace_back();
        children[p].push_back(i);
        parent.push_back(p);
        subtree_size.push_back(1);
        hull_sums.push_back({1, 1});

        total += 1;  // the new vertex alone; may equal M until the walk below
        for (int v = p;; v = parent[v]) {
            int s = ++subtree_size[v];
            auto& [joined, topped] = hull_sums[v];
            int rest = total;  // the total without v's old topped
            add(rest, M - topped);
            // the new sums are built in locals and stored once after the loop
            int t = pow2[s] - 1, j = pow2[s] - 1;
            for (int u : children[v]) {
                int x = mult(hull_sums[u].joined, pow2[s - subtree_size[u]]);
                add(t, x);
                add(t, M - hull_sums[u].joined);
                add(t, M + 1 - pow2[subtree_size[u]]);  // minus 2^size(u) - 1
                add(j, x);
            }
            topped = t, joined = j;
            total = rest;
            add(total, topped);
            if (parent[v] == -1) break;
        }
        cout << total << "\n";
    }
}
