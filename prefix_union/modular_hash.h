// Hash setting of two polynomial hashes with base 31, kept as a pair of ints:
// the first modulo MOD1, the second modulo MOD2, both defined by the program.
// Pairs compare on first, then second, both signed.
#pragma once
#include <bits/stdc++.h>
using namespace std;

typedef pair<int, int> hsh;

// power1[j] = 31^(2^j) mod MOD1, power2[j] = 31^(2^j) mod MOD2
long long power1[18], power2[18];

void fill_powers() {
    power1[0] = power2[0] = 31;
    for (int j = 1; j < 18; j++) {
        power1[j] = power1[j - 1] * power1[j - 1] % MOD1;
        power2[j] = power2[j - 1] * power2[j - 1] % MOD2;
    }
}

hsh letter_window(int v) { return {v, v}; }

// Products and sums in 64 bits, reduced with the remainder.
hsh merge(hsh a, hsh b, int j) {
    return {(int)((a.first + b.first * power1[j]) % MOD1),
            (int)((a.second + b.second * power2[j]) % MOD2)};
}
