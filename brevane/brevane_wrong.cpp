// One-bit flip extremes, variant: the reference scan with every mask formed
// as a 32-bit int and sign-extended.
#include "brevane/topdown_scan.h"

int main() {
    // Only bit i mod 32 set in an int: 2^31 widens to bits 31..63 all set,
    // and positions 32..62 test bits 0..30 again. Agrees below bit 31 only.
    flip_extremes([](int i) { return (long long)(int)(1u << (i & 31)); });
    return 0;
}
