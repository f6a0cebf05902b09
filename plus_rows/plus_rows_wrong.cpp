// Plus rows, variant: counts every '+' among the first m characters of the
// rows, so a row with two of them counts twice.
#include "plus_rows/plus_count.h"

int main() { return count_plus_rows(true); }
