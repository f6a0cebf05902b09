// Live prefix union, variant: one hash modulo 800000007, kept twice, so
// windows that collide modulo 800000007 are taken as equal.
const long long MOD1 = 800000007, MOD2 = 800000007;
#include "prefix_union/modular_hash.h"
#include "prefix_union/hashed_union.h"
