// Trivial reader for the benchmark: extracts every white-space separated
// token of standard input from cin, as the stream-based programs read, and
// prints their total length so that the reading cannot be optimised away.
#include <iostream>
#include <string>

int main() {
    std::ios_base::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::string token;
    long long total = 0;
    while (std::cin >> token) total += token.size();
    std::cout << total << "\n";
    return 0;
}
