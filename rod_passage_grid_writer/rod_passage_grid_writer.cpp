// Rod passage, generator: from n, m and k on the command line, a test grid of
// n rows and m columns through which the longest passing rod has k cells.
#include <climits>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>
// Through the include path: the bundled stand-in, or a real testlib.h.
#include <testlib.h>
using namespace std;

int usage() {
    cerr << "usage: rod_passage_grid_writer n m k  (with 1 <= k <= n and m >= k + 2)\n";
    return 2;
}

// Reads an argument as atoi does: leading white space, a sign, the digits up
// to the first other character, 0 when there are none. False for a value
// outside int, where atoi's result is undefined; strtoll clamps what lies
// beyond long long, so that shows as outside int too.
bool arg(const char* text, int& v) {
    long long x = strtoll(text, nullptr, 10);
    if (x < INT_MIN || x > INT_MAX) return false;
    v = int(x);
    return true;
}

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    if (argc < 4) return usage();
    int n, m, k;
    if (!arg(argv[1], n) || !arg(argv[2], m) || !arg(argv[3], k)) return usage();
    // outside these bounds the steps below would write outside the grid
    if (n < 1 || k < 1 || k > n || m < k + 2LL) return usage();

    // Free cells: column 0 in rows 0..k-1, so no longer rod can start; row 0
    // up to column m-3, along which the rod of k lies after turning right
    // about its top cell; columns m-3 and m-1 in rows 0..k-1 and row k-1 from
    // column m-k-2, where it turns down, turns left about its bottom cell,
    // slides right twice and turns up into the last column.
    vector<string> rows(n, string(m, '#'));
    for (int i = 0; i < k; i++)
        rows[i][m - 1] = rows[i][m - 3] = rows[i][0] = rows[k - 1][m - 1 - i] = '.';
    for (int j = 0; j <= m - 4; j++) rows[0][j] = '.';
    rows[k - 1][m - k - 1] = rows[k - 1][m - k - 2] = '.';

    cout << n << " " << m << "\n";
    for (int i = 0; i < n; i++) cout << rows[i] << "\n";
    return 0;
}
