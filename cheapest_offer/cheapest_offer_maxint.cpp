// Cheapest offer, reference: the minimum starts at the greatest int, so it is
// printed when there is no offer.
#include "cheapest_offer/cheapest.h"

int main() { return cheapest_offer(INT_MAX, false); }
