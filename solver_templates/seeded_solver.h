// Seeded solver template: a fixed-seed Mersenne Twister and rnd() for
// programs that may want random numbers, and a main that sets up the streams
// and calls the program's solve() once.
#pragma once
#include <cstdint>
#include <iostream>
#include <random>

std::mt19937 tw(9450189);
std::uniform_int_distribution<int64_t> ll_distr(0, INT64_MAX);

// A value in [l, r]; each call takes one draw from tw.
int64_t rnd(int64_t l, int64_t r) {
    return l + ll_distr(tw) % (r - l + 1);
}

void solve();

int main() {
    std::cout.precision(15);
    std::cout.setf(std::ios::fixed, std::ios::floatfield);
    std::ios_base::sync_with_stdio(false);
    std::cin.tie(nullptr);
    solve();
    return 0;
}
