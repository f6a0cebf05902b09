// Subtree-hull sums of a growing tree by a closed formula over subtree sizes.
// For a tree of N vertices with subtree sizes size(v), the total over all
// vertex sets of the size of their hull is
//   T = N * 2^N - sum over v of 2^(N - size(v)) - sum over v != root of (2^size(v) - 1),
// taken modulo M. Each arrival changes the sizes on its root path only, so
// both sums are updated along that path.
#include <bits/stdc++.h>
using namespace std;

const int M = 998244353;
const int INV2 = 499122177;  // (M + 1) / 2, the inverse of two

// Seeded from the clock at start-up; nothing draws from it.
mt19937 rnd((uint32_t)chrono::system_clock::now().time_since_epoch().count());

int main() {
    ios_base::sync_with_stdio(false);
    cin.tie(nullptr);
    int n;
    cin >> n;

    vector<int> pow2(n + 2), inv_pow2(n + 2);
    pow2[0] = inv_pow2[0] = 1;
    for (int k = 1; k <= n + 1; k++) {
        pow2[k] = (int)(2LL * pow2[k - 1] % M);
        inv_pow2[k] = (int)((long long)INV2 * inv_pow2[k - 1] % M);
    }

    // A sum or difference of two residues, brought back into [0, M - 1].
    auto reduce = [](int x) { return x < 0 ? x + M : x > M - 1 ? x - M : x; };

    vector<int> parent(n, -1), subtree_size(n, 0);
    int size_excess = 0;
    long long vertex_count = 2;
    subtree_size[0] = 1;
    int inv_size_sum = inv_pow2[1];

    if (n > 1)
        for (int i = 1; i < n; i++) {
            cin >> parent[i];
            parent[i]--;
            // The new vertex enters with size 0; the walk below moves it to 1.
            inv_size_sum = reduce(inv_size_sum + inv_pow2[0]);
            for (int v = i;; v = parent[v]) {
                int s = subtree_size[v];
                inv_size_sum = reduce(inv_size_sum - inv_pow2[s]);
                if (v != 0) {
                    size_excess = reduce(size_excess - reduce(pow2[s] - 1));
                    size_excess = reduce(size_excess + reduce(pow2[s + 1] - 1));
                }
                subtree_size[v] = s + 1;
                inv_size_sum = reduce(inv_size_sum + inv_pow2[s + 1]);
                if (parent[v] == -1) break;
            }
            long long N = vertex_count;
            int P = pow2[i + 1];
            int lost = reduce((int)((long long)P * inv_size_sum % M) + size_excess);
            int T = reduce((int)(N * P % M) - lost);
            cout << T << " ";
            vertex_count++;
        }
    cout << "\n";
    return 0;
}
