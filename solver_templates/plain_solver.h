// Plain solver template: the program supplies solve(), which reads all of
// cin and writes all of its answer to cout; main only sets up the streams.
#pragma once
#include <iostream>

int solve();

int main() {
    std::ios_base::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cout.tie(nullptr);
    solve();
    return 0;
}
