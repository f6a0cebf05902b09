// Live prefix union, variant: one hash wrapping modulo 2^64, whose
// multipliers are ints; words built like the Thue-Morse word collide.
#include <bits/stdc++.h>
using namespace std;

typedef unsigned long long hsh;

// power[j] agrees with 31^(2^j) in its low 32 bits only: from power[3] on the
// squares wrap as 32-bit ints, and some of them are negative.
int power[18];

void fill_powers() {
    power[0] = 31;
    for (int j = 1; j < 18; j++)
        power[j] = (int)((unsigned)power[j - 1] * (unsigned)power[j - 1]);
}

hsh letter_window(int v) { return (hsh)(long long)v; }

// The multiplier is sign-extended to 64 bits before the wrapping product.
hsh merge(hsh a, hsh b, int j) { return a + b * (hsh)(long long)power[j]; }

#include "prefix_union/hashed_union.h"
