// One-bit flip extremes on a signed 64-bit x, scanning bits n-1 down to 0.
// The two programs that use it differ only in the mask tested at position i.
#pragma once
#include <bits/stdc++.h>
#include "brevane/flip_input.h"
using namespace std;

// mask(i) is the 64-bit mask for position i. A positive x & mask marks a set
// bit, a zero one a clear bit; a negative one (bit 63 in the mask) marks
// neither. The first fitting position from the top sets each value:
// x ^ mask never equals x, so "still equals x" means "not set yet".
template <class Mask>
void flip_extremes(Mask mask) {
    int n;
    long long x;
    read_flip_test(n, x);
    long long least = x, greatest = x;
    // n - 1 wraps for the least int instead of overflowing
    for (int i = int(unsigned(n) - 1u); i >= 0; i--) {
        long long m = mask(i);
        long long t = x & m;
        if (t > 0) {
            if (least == x) least = x ^ m;
        } else if (t == 0) {
            if (greatest == x) greatest = x ^ m;
        }
    }
    cout << least << ' ' << greatest << '\n';
}
