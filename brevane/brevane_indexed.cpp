// One-bit flip extremes, alternative: on an unsigned 64-bit x, scan bits 0 up
// to n-1, remember the highest set and the highest clear position, flip them.
#include <bits/stdc++.h>
#include "solver_templates/plain_solver.h"
#include "brevane/flip_input.h"
using namespace std;

int solve() {
    int n;
    unsigned long long x;
    read_flip_test(n, x);
    unsigned long long least = x, greatest = x;
    if (n > 0) {
        bool has_set = false, has_clear = false;
        int top_set = 0, top_clear = 0;
        // the last position met is the highest; positions repeat modulo 64
        for (int i = 0; i < n; i++) {
            if (x >> (i & 63) & 1) has_set = true, top_set = i;
            else has_clear = true, top_clear = i;
        }
        // the bit is clear, so adding it sets it
        if (has_clear) greatest = x + (1ULL << (top_clear & 63));
        if (has_set) least = x ^ (1ULL << (top_set & 63));
    }
    cout << least << ' ' << greatest << endl;
    return 0;
}
