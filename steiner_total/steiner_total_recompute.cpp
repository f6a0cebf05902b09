// Subtree-hull sums, alternative: two sums per vertex over the vertex sets of
// its subtree, recomputed for every ancestor of each new vertex. The answer
// counts every non-empty set once, at the highest vertex of its hull.
//
// A parent value that does not name an earlier vertex, a negative n, input
// that ends early and a token that is not a number are refused.
#include <bits/stdc++.h>
#include "solver_templates/refuse.h"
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
    need_count(n, "n");
    if (n < 0) refuse("n = %d is negative", n);
    // Every container gains one entry per arrival, so a count that the input
    // does not back claims no memory. pow2 runs one entry ahead: the tree of
    // N vertices reads 2^N.
    vector<vector<int>> children(1);
    vector<int> parent{-1}, subtree_size{1};
    vector<HullSums> hull_sums{{1, 1}};
    vector<int> pow2{1, 2};

    int total = 1;
    for (int i = 1; i < n; i++) {
        int p;
        need(p, "the parent of vertex %d of %d", i + 1, n);
        if (p < 1 || p > i) refuse("vertex %d: parent = %d is outside 1..%d", i + 1, p, i);
        p--;
        children.emplace_back();
        children[p].push_back(i);
        parent.push_back(p);
        subtree_size.push_back(1);
        hull_sums.push_back({1, 1});
        pow2.push_back((int)(2LL * pow2[i] % M));

        total += 1;  // the new vertex alone; may equal M until the walk below
        for (int v = p; v != -1;) {
            // parent[v] is read before v's size is written: the two tables
            // grow alike and can lie a multiple of 4 KiB apart, where the
            // processor would make the read wait for the write
            int up = parent[v];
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
            v = up;
        }
        cout << total << "\n";
    }
}
