// Square-plus-one factors, exhaustive: tries the divisors 2, 3, ..., x of
// x*x + 1 in turn for each query, with no table, so it serves every 32-bit x.
//
// The first divisor found is the smallest prime factor. A composite x*x + 1
// has one not above its square root, so below x + 1; a prime x*x + 1 has no
// divisor up to x and prints -1, as do x <= 1. The loop never steps past the
// largest int: x = 2147483647 is odd, so x*x + 1 is even and d = 2 ends it.
// A missing or non-numeric value is refused.
#include <bits/stdc++.h>
#include "solver_templates/refuse.h"
using namespace std;

int main() {
    int q;
    scan_count(q, "q");
    for (int i = 0; i < q; i++) {
        int x;
        scan_need(x, "query %d of %d", i + 1, q);
        long long v = (long long)x * x + 1;
        int found = 0;
        if (x > 1)
            for (int d = 2; d <= x; d++)
                if (v % d == 0) {
                    printf("%d %lld\n", d, v / d);
                    found = 1;
                    break;
                }
        if (!found) printf("-1\n");
    }
    return 0;
}
