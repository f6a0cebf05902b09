// Live prefix union, reference: hashes modulo 1000000011 and 1000000007.
const long long MOD1 = 1000000011, MOD2 = 1000000007;
#include "prefix_union/modular_hash.h"
#include "prefix_union/hashed_union.h"
