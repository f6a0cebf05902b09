// Ring number of a point and the position check, in 32-bit two's complement,
// and the room the sort programs make for their points before reading.
// Shared by the five ring-order programs.
#pragma once
#include <bits/stdc++.h>
using namespace std;

// |v| as the two's-complement negation with wrap-around: |-2147483648| is
// -2147483648 again. Negated as unsigned, so no signed overflow happens.
inline int wabs(int v) { return v < 0 ? (int)(0u - (unsigned)v) : v; }

// max(|x|, |y|), compared signed: ring(-2147483648, 5) = 5, and
// ring(-2147483648, -2147483648) = -2147483648, below every other ring.
inline int ring(int x, int y) { return max(wabs(x), wabs(y)); }

// The check of the sorted sequence: key 0 fails at position 0, and from
// position 1 on the key must exceed p. A negative key passes at position 0.
inline bool fits(int p, int key) { return p == 0 ? key != 0 : p < key; }

// The sort programs make their vector of min(n, points_up_front) zero-filled
// records before reading, as a vector of n would be, and append the points
// beyond that as they arrive: a real input fills its vector as fast as ever,
// and a count far beyond the points that follow claims no memory in
// proportion to it before the input runs out.
const int points_up_front = 1 << 22;
