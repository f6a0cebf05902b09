// Digit-avoiding count, reference: how many integers from 1 to n contain none
// of k forbidden digits. Numbers shorter than n are counted by a product per
// length, those of n's length by one walk over the digits of n.
#include <bits/stdc++.h>
#include "solver_templates/refuse.h"
using namespace std;

typedef unsigned long long ull;

int main() {
    long long n;
    int k;
    need(n, "n");
    // A minus sign is no digit: the walk below would count nonsense.
    if (n < 0) refuse("n = %lld is negative", n);
    need(k, "k");
    set<int> bad;
    int bad_nonzero = 0;
    for (int i = 0; i < k; i++) {
        int d;
        need(d, "digit %d of %d", i + 1, k);
        bad.insert(d);
        if (d != 0) bad_nonzero++;
    }

    string s = to_string(n);
    size_t L = s.size();

    // Counted modulo 2^64: within the input's bounds every value fits a signed
    // 64-bit integer and the result is exact; k far outside them (a negative
    // count, or many repeated digits) wraps instead of overflowing.
    ull lead_choices = (ull)(9 - bad_nonzero);
    ull digit_choices = 10 - (ull)k;
    ull total = 0;

    for (size_t len = 1; len < L; len++) {
        ull term = lead_choices;
        for (size_t j = 1; j < len; j++) term *= digit_choices;
        total += term;
    }

    for (size_t pos = 0; pos < L; pos++) {
        int dig = s[pos] - '0';
        int start = pos == 0 ? 1 : 0;  // no leading zero
        ull c = 0;
        for (int t = start; t < dig; t++)
            if (!bad.count(t)) c++;
        for (size_t j = pos + 1; j < L; j++) c *= digit_choices;
        total += c;
        // The smaller allowed digits here are counted above, even when this
        // digit of n is forbidden and ends the walk.
        if (bad.count(dig)) {
            cout << (long long)total << "\n";
            break;
        }
        // n itself is allowed; n = 0 lies outside the range from 1.
        if (pos == L - 1) {
            cout << (long long)(total + (n >= 1 ? 1 : 0)) << "\n";
            break;
        }
    }
    return 0;
}
