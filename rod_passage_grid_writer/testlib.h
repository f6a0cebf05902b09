// A stand-in for testlib, covering the one call the grid writer makes:
// registerGen(argc, argv, 1). As in testlib, the call registers the program
// as a test generator and seeds the generator's random source, rnd, from the
// command line, so that equal arguments give equal draws; the writer never
// draws from it. Configuring with -DTESTLIB_INCLUDE_DIR=<folder> builds the
// writer against the testlib.h in that folder instead.
#pragma once
#include <cstdint>
#include <random>

inline std::mt19937_64 rnd;

// Random-generator version 1 is the only one here; the third argument keeps
// the call's form.
inline void registerGen(int argc, char* argv[], int /*random_generator_version*/) {
    // FNV-1a over the arguments after the program name, each with its
    // terminating zero byte so that "1 23" and "12 3" seed differently
    std::uint64_t h = 14695981039665293325ull;
    for (int i = 1; i < argc; i++)
        for (const char* c = argv[i];; c++) {
            h = (h ^ (unsigned char)*c) * 1099511628211ull;
            if (*c == '\0') break;
        }
    rnd.seed(h);
}
