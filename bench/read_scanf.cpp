// Trivial reader for the benchmark: reads every integer of standard input
// with scanf("%d"), as the formatted-input programs read, and prints their
// count so that the reading cannot be optimised away.
#include <cstdio>

int main() {
    int x;
    long long count = 0;
    while (scanf("%d", &x) == 1) count++;
    printf("%lld\n", count);
    return 0;
}
