// One-bit flip extremes, alternative: on an unsigned 64-bit x, the least
// x - 2^i over the set bits and the greatest x + 2^i over the clear bits below n.
#include <bits/stdc++.h>
#include "brevane/flip_input.h"
using namespace std;

int main() {
    ios_base::sync_with_stdio(false);
    cin.tie(nullptr);
    cout.tie(nullptr);
    int n;
    unsigned long long x;
    read_flip_test(n, x);
    unsigned long long least = x, greatest = x;
    for (int i = 0; i < n; i++) {
        // positions repeat modulo 64
        unsigned long long p = 1ULL << (i & 63);
        if (x >> (i & 63) & 1) {
            unsigned long long c = x - p;
            if (c < least) least = c;
        } else {
            unsigned long long c = x + p;
            if (c > greatest) greatest = c;
        }
    }
    cout << least << " " << greatest << endl;
    return 0;
}
