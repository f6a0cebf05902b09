// Plus rows, reference: the number of rows holding a '+' among their first m
// characters.
#include "plus_rows/plus_count.h"

int main() { return count_plus_rows(false); }
