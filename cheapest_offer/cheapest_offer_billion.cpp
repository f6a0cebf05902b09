// Cheapest offer, variant: the minimum starts at 1000000000, so no cost at or
// above it is ever printed; the line is flushed.
#include "cheapest_offer/cheapest.h"

int main() { return cheapest_offer(1000000000, true); }
