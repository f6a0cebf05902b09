// Square-plus-one factors, variant: the factor sieve of factor_sieve.h with
// no bound asserted: it serves x from 0 to 1000009 and any number of queries.
//
// Each x is answered before the next is read: the prime factor p of x*x + 1
// with the least residue x mod p and the cofactor, or -1 when x*x + 1 is
// prime. Where that prime is not the smallest factor (first at x = 174) and
// at x = 0, which gives -1 -1, the answer differs from tobrin_roots. An x
// outside 0..1000009 is refused.
#include "solver_templates/refuse.h"
#include "tobrin/factor_sieve.h"

int main() {
    // the sieve is built before anything is read
    factor_sieve s;

    int q;
    scan_count(q, "q");
    for (int i = 0; i < q; i++) {
        int x;
        scan_need(x, "query %d of %d", i + 1, q);
        s.answer(i + 1, x);
    }
    return 0;
}
