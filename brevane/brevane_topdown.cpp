// One-bit flip extremes, reference: the least and the greatest value reached
// by flipping at most one of the n lowest bits of a signed 64-bit x.
#include "brevane/topdown_scan.h"

int main() {
    // 2^i, with 2^63 the least long long; positions repeat modulo 64
    flip_extremes([](int i) { return (long long)(1ULL << (i & 63)); });
    return 0;
}
