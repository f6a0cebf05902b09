// Cheapest offer: reads n and k, then n offers a b c, and prints the least
// a + b + k*c, starting the minimum at start. The two programs differ only in
// that start value and in whether the answer line is flushed.
#pragma once
#include <bits/stdc++.h>
#include "solver_templates/refuse.h"
using namespace std;

int cheapest_offer(int start, bool flush) {
    int best = start;
    int n, k;
    // an empty input holds no offer; otherwise both numbers are due
    if (no_input()) n = k = 0;
    else need(n, "n"), need(k, "k");
    for (int i = 0; i < n; i++) {
        int a, b, c;
        need(a, "a of offer %d of %d", i + 1, n);
        need(b, "b of offer %d of %d", i + 1, n);
        need(c, "c of offer %d of %d", i + 1, n);
        // the cost wraps modulo 2^32 and is read back as a signed int
        int cost = int(unsigned(a) + unsigned(b) + unsigned(k) * unsigned(c));
        if (cost < best) best = cost;
    }
    if (flush) cout << best << endl;
    else cout << best << '\n';
    return 0;
}
