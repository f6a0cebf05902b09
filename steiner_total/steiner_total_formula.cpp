// Subtree-hull sums, reference: a closed formula over subtree sizes.
// For a tree of N vertices with subtree sizes size(v), the total over all
// vertex sets of the size of their hull is
//   T = N * 2^N - sum over v of 2^(N - size(v)) - sum over v != root of (2^size(v) - 1),
// taken modulo M. Each arrival changes the sizes on its root path only, so
// both sums are updated along that path.
//
// A parent value that does not name an earlier vertex, a negative n, input
// that ends early and a token that is not a number are refused.
#include <bits/stdc++.h>
#include "solver_templates/refuse.h"
using namespace std;

const int M = 998244353;
const int INV2 = 499122177;  // (M + 1) / 2, the inverse of two

// Seeded from the clock at start-up; nothing draws from it.
mt19937 rnd((uint32_t)chrono::system_clock::now().time_since_epoch().count());

int main() {
    ios_base::sync_with_stdio(false);
    cin.tie(nullptr);
    int n;
    need_count(n, "n");
    if (n < 0) refuse("n = %d is negative", n);

    // Residues in [0, M - 1]: a sum of two can only reach M or more, a
    // difference can only drop below 0, so one correction each suffices.
    auto plus = [](int a, int b) { a += b; return a >= M ? a - M : a; };
    auto minus = [](int a, int b) { a -= b; return a < 0 ? a + M : a; };

    // pow2 and inv_pow2 run one entry ahead of parent and subtree_size: the
    // tree of N vertices reads entry N. All four are made for at most 2^20
    // vertices at first and doubled whenever the arrivals fill them, so a
    // count that the input does not back claims little memory. They grow a
    // whole block at a time rather than one entry per arrival: pages touched
    // for the first time amid the walks slow the walks down far more than the
    // same pages touched together.
    vector<int> pow2{1}, inv_pow2{1}, parent, subtree_size;
    auto grow = [&](int vertices) {  // tables for the vertices 0 .. vertices - 1
        pow2.reserve((size_t)vertices + 2);
        inv_pow2.reserve((size_t)vertices + 2);
        while (pow2.size() < (size_t)vertices + 2) {
            pow2.push_back((int)(2LL * pow2.back() % M));
            inv_pow2.push_back((int)((long long)INV2 * inv_pow2.back() % M));
        }
        parent.resize(vertices, -1);
        subtree_size.resize(vertices, 0);
    };
    int made = clamp(n, 1, 1 << 20);
    grow(made);

    int size_excess = 0;
    long long vertex_count = 2;
    subtree_size[0] = 1;
    int inv_size_sum = inv_pow2[1];

    for (int i = 1; i < n; i++) {
        int p;
        need(p, "the parent of vertex %d of %d", i + 1, n);
        if (p < 1 || p > i) refuse("vertex %d: parent = %d is outside 1..%d", i + 1, p, i);
        if (i == made) {
            made = (int)min(2LL * made, (long long)n);
            grow(made);
        }
        parent[i] = p - 1;

        // The new vertex enters with size 0; the walk below moves it to 1.
        inv_size_sum = plus(inv_size_sum, inv_pow2[0]);
        for (int v = i; v != -1;) {
            // parent[v] is read before subtree_size[v] is written: the two
            // tables have the same size and can lie a multiple of 4 KiB
            // apart, where the processor would make the read wait for the
            // write
            int s = subtree_size[v], up = parent[v];
            inv_size_sum = minus(inv_size_sum, inv_pow2[s]);
            // 2^s mod M is never 0, so 2^s - 1 is already a residue
            if (v != 0) {
                size_excess = minus(size_excess, pow2[s] - 1);
                size_excess = plus(size_excess, pow2[s + 1] - 1);
            }
            subtree_size[v] = s + 1;
            inv_size_sum = plus(inv_size_sum, inv_pow2[s + 1]);
            v = up;
        }
        long long N = vertex_count;
        int P = pow2[i + 1];
        int lost = plus((int)((long long)P * inv_size_sum % M), size_excess);
        int T = minus((int)(N * P % M), lost);
        cout << T << " ";
        vertex_count++;
    }
    cout << "\n";
    return 0;
}
