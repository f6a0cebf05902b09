// Square-plus-one factors, subtask with x <= 5000: the factor sieve of
// factor_sieve.h with the bound on x asserted; any number of queries.
//
// Reads q, then q values x, and answers each x before reading the next: the
// prime factor p of x*x + 1 with the least residue x mod p and the cofactor,
// or -1 when x*x + 1 is prime; x = 0 gives -1 -1.
//
// The upper bound is checked with assert, which the build never switches off.
// A failed check reports this file, its line and the expression on standard
// error and aborts at once, so answers still buffered on stdout are lost. The
// report is expected to name line 27: keep the check there.
#include <cassert>
#include "solver_templates/refuse.h"
#include "tobrin/factor_sieve.h"

int main() {
    // the sieve is built before anything is read
    factor_sieve s;

    int q;
    scan_count(q, "q");

    // no bound on the number of queries
    for (int i = 0; i < q; i++) {
        int x;
        scan_need(x, "query %d of %d", i + 1, q);
        assert(x <= 5000);
        // a negative x, which the assert lets pass, is refused here
        s.answer(i + 1, x, 5000);
    }
    return 0;
}
