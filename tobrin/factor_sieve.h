// Factor sieve over the values i*i + 1 for i up to 1000009, shared by
// tobrin_upto1000, tobrin_upto5000 and tobrin_wrong, which differ only in the
// input bounds they assert.
//
// rest[i] starts as i*i + 1. When step j begins, every prime factor r <= j of
// j*j + 1 has been divided out (at step j mod r), and since j*j + 1 < (j+1)^2
// what is left is 1 or a single prime p > j. The walk j, j + p, j + 2p, ...
// is the residue class of j modulo p, and p divides every entry in it.
// first_prime[x] keeps the first prime that reaches x: the prime factor p of
// x*x + 1 with the least residue x mod p. That is not always the smallest
// factor: 174*174 + 1 = 13 * 17 * 137 has residues 5, 4 and 37, so 17.
#pragma once
#include <bits/stdc++.h>
#include "solver_templates/refuse.h"
using namespace std;

const int N = 1000010;

struct factor_sieve {
    vector<long long> first_prime, rest;

    factor_sieve() : first_prime(N, -1), rest(N, 0) {
        for (long long i = 1; i < N; i++) rest[i] = i * i + 1;
        for (long long j = 1; j < N; j++) {
            long long p = rest[j];
            if (p == 1) continue;
            for (long long d = j; d < N; d += p) {
                if (rest[d] % p == 0) {
                    long long r = rest[d] / p;
                    while (r % p == 0) r /= p;
                    rest[d] = r;
                }
                if (first_prime[d] == -1) first_prime[d] = p;
            }
        }
    }

    // The answer line for query i, whose x must lie in 0..last (last < N, the
    // largest x the program serves); any other x is refused. Entry 0 is never
    // reached and stays -1, so x = 0 (v = 1) takes the split branch and prints
    // "-1 -1".
    void answer(int i, int x, int last = N - 1) const {
        // one comparison: a negative x converts to an unsigned value above last
        if ((unsigned)x > (unsigned)last) refuse("query %d: x = %d is outside 0..%d", i, x, last);
        long long v = (long long)x * x + 1;
        long long a = first_prime[x];
        if (a == v) printf("-1\n");
        else printf("%lld %lld\n", a, v / a);
    }
};
