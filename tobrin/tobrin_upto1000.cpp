// Square-plus-one factors, subtask with q <= 1000 and x <= 1000: the factor
// sieve of factor_sieve.h with both bounds asserted.
//
// Reads q, then q values x, and answers each x before reading the next: the
// prime factor p of x*x + 1 with the least residue x mod p and the cofactor,
// or -1 when x*x + 1 is prime; x = 0 gives -1 -1.
//
// The upper bounds are checked with assert, which the build never switches
// off. A failed check reports this file, its line and the expression on
// standard error and aborts at once, so answers still buffered on stdout are
// lost. The reports are expected to name line 24 for q and line 28 for x: keep
// the checks there. A negative x and a missing or non-numeric value are refused.
#include <cassert>
#include "solver_templates/refuse.h"
#include "tobrin/factor_sieve.h"

int main() {
    // the sieve is built before anything is read
    factor_sieve s;

    int q;
    scan_count(q, "q");
    // the subtask's bounds, each checked before the value is used
    assert(q <= 1000);
    for (int i = 0; i < q; i++) {
        int x;
        scan_need(x, "query %d of %d", i + 1, q);
        assert(x <= 1000);
        s.answer(i + 1, x, 1000);
    }
    return 0;
}
