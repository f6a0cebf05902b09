// Ring order, alternative: the library's sort on the ring number
// max(|x|, |y|) alone.
#include "pelmar/pelmar.h"

int main() {
    sort_by_key([](const Pelmar& a) { return ring(a.x, a.y); });
    return 0;
}
