// Square-plus-one factors, reference: a table of the smallest prime factor of
// x*x + 1 for every x below 1000100, built from square roots of -1.
//
// An odd prime p divides x*x + 1 exactly when x mod p is a square root of -1
// modulo p; these exist only for p mod 4 = 1, and then there are two, c and
// p - c. For odd x, x*x + 1 is even and 2 is its smallest prime. So every
// such p is entered along its two residue classes, in ascending order of p,
// and each entry keeps the first prime that reaches it. Which root the random
// search finds does not matter: both classes are walked.
//
// The table is the sentinel exactly when x*x + 1 is a prime above 1000099,
// and equals x*x + 1 when that is a smaller prime; both print -1. An x
// outside the table and a missing or non-numeric value are refused.
#include <bits/stdc++.h>
#include "solver_templates/refuse.h"
using namespace std;

const int N = 1000100;
const int NONE = 1000000100;  // above every prime of the table

int main() {
    ios::sync_with_stdio(false);
    cin.tie(nullptr);

    mt19937 gen(960172);

    vector<char> is_prime(N, 1);
    vector<int> primes;  // the primes p < N with p mod 4 = 1
    is_prime[0] = is_prime[1] = 0;
    for (int p = 2; p < N; p++) {
        if (!is_prime[p]) continue;
        for (int j = 2 * p; j < N; j += p) is_prime[j] = 0;
        if (p % 4 == 1) primes.push_back(p);
    }
    cerr << "There are " << primes.size() << " primes\n";

    vector<int> spf(N, NONE);
    for (int x = 1; x < N; x += 2) spf[x] = 2;

    for (int p : primes) {
        long long c;
        do {
            // bases come from the draws that are non-negative as 32-bit ints
            unsigned r;
            do r = gen(); while (r >= 2147483648u);
            long long e = r % (p - 3) + 2;  // 2 <= e <= p - 2
            // c = e^((p-1)/4) mod p is a fourth root of unity
            c = 1;
            for (long long k = (p - 1) / 4; k != 0; k /= 2) {
                if (k % 2 == 1) c = c * e % p;
                e = e * e % p;
            }
        } while (c == 1 || c == p - 1);  // the square roots of +1 are no use
        for (long long j = c; j < N; j += p) spf[j] = min(spf[j], p);
        for (long long j = p - c; j < N; j += p) spf[j] = min(spf[j], p);
    }

    int q;
    need_count(q, "q");
    for (int i = 0; i < q; i++) {
        int x;
        need(x, "query %d of %d", i + 1, q);
        // one comparison: a negative x converts to an unsigned value above N - 1
        if ((unsigned)x >= (unsigned)N) refuse("query %d: x = %d is outside 0..%d", i + 1, x, N - 1);
        long long v = (long long)x * x + 1;
        int a = spf[x];
        if (a == NONE || a == v) cout << -1 << '\n';
        else cout << a << ' ' << v / a << '\n';
    }
    return 0;
}
