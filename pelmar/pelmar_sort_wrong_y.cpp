// Ring order, variant: the key is max(|x|, y), y taken with its sign, so a
// point below the axis whose |y| is the larger sorts too early.
#include "pelmar/pelmar.h"

int main() {
    sort_by_key([](const Pelmar& a) { return max(wabs(a.x), a.y); });
    return 0;
}
