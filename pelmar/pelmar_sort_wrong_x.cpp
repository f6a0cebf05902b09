// Ring order, variant: the key is max(x, |y|), x taken with its sign, so a
// point left of the axis whose |x| is the larger sorts too early.
#include "pelmar/pelmar.h"

int main() {
    sort_by_key([](const Pelmar& a) { return max(a.x, wabs(a.y)); });
    return 0;
}
