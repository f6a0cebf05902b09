// Reading the one test of the one-bit flip programs: the bit count n, then x,
// whose type (signed or unsigned 64-bit) each program chooses.
#pragma once
#include <iostream>
#include "solver_templates/refuse.h"

// Input that ends before a value, or a token that is not a number of its
// type, is refused.
template <class Value>
void read_flip_test(int& n, Value& x) {
    need(n, "n");
    need(x, "x");
}
