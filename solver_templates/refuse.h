// Refusing input that a program cannot take: a count beyond its tables, an
// index naming something never made, input that ends early or a token that is
// not a number where one is due. The program then writes out every answer it
// has made so far, names itself and the fault in one line on standard error
// and exits with status 1, writing nothing for the refused item.
//
// PROGRAM_NAME is the program's name; the build defines it for every program.
#pragma once
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <iostream>

// One line "PROGRAM_NAME: <what>" on standard error, then exit status 1.
// Both output interfaces are flushed, since a program uses either of them.
[[noreturn]] __attribute__((cold, format(printf, 1, 2))) inline void refuse(const char* what, ...) {
    std::cout.flush();
    std::fflush(stdout);
    char line[512];
    va_list args;
    va_start(args, what);
    std::vsnprintf(line, sizeof line, what, args);
    va_end(args);
    std::fprintf(stderr, "%s: %s\n", PROGRAM_NAME, line);
    std::exit(1);
}

// The refusal of a value that could not be read: "input ends before <item>"
// when the input ended, else "<item> is not a number in range".
[[noreturn]] __attribute__((cold, format(printf, 2, 3))) inline void refuse_item(bool ended, const char* item, ...) {
    char name[256];
    va_list args;
    va_start(args, item);
    std::vsnprintf(name, sizeof name, item, args);
    va_end(args);
    if (ended) refuse("input ends before %s", name);
    refuse("%s is not a number in range", name);
}

// cin >> v, refused when it fails; item and its arguments name v for the
// message (a printf format, formatted only on refusal). A failed extraction
// at the end of the input either found no token, leaving v as it was, or a
// last number out of range, which stores the type's extreme: v starts empty
// so that the two are told apart.
template <class T, class... Args>
inline void need(T& v, const char* item, Args... args) {
    v = T();
    if (!(std::cin >> v)) refuse_item(std::cin.eof() && v == T(), item, args...);
}

// Whether cin holds no token at all: a test that is empty or only white space.
inline bool no_input() { return (std::cin >> std::ws).eof(); }

// The leading count of a test from cin: an input without any token is a
// count of 0; anything else must read as a number.
template <class T, class... Args>
inline void need_count(T& v, const char* item, Args... args) {
    if (no_input()) {
        v = 0;
        return;
    }
    need(v, item, args...);
}

// scanf("%d", &v), refused when it converts nothing.
template <class... Args>
inline void scan_need(int& v, const char* item, Args... args) {
    int got = std::scanf("%d", &v);
    if (got != 1) refuse_item(got == EOF, item, args...);
}

// The leading count of a test from scanf: end of input before any token is a
// count of 0.
template <class... Args>
inline void scan_count(int& v, const char* item, Args... args) {
    int got = std::scanf("%d", &v);
    if (got == EOF) v = 0;
    else if (got != 1) refuse_item(false, item, args...);
}
