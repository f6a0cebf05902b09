// Plus rows: reads n and m, then n row tokens, and prints a count taken over
// the first m characters of every row. The two programs differ only in what
// they count there.
#pragma once
#include <bits/stdc++.h>
#include "solver_templates/refuse.h"
using namespace std;

// every_plus false: the rows holding a '+' (stop at the row's first '+');
// every_plus true: every '+'.
int count_plus_rows(bool every_plus) {
    ios_base::sync_with_stdio(false);
    int n, m;
    // an empty input is a table without rows; otherwise both numbers are due
    if (no_input()) n = m = 0;
    else need(n, "n"), need(m, "m");
    int cnt = 0;
    for (int r = 0; r < n; r++) {
        string row;
        need(row, "row %d of %d", r + 1, n);
        // a row shorter than m is looked at up to its end only
        int len = min<long long>(m, row.size());
        for (int j = 0; j < len; j++)
            if (row[j] == '+') {
                cnt++;
                if (!every_plus) break;
            }
    }
    cout << cnt << endl;
    return 0;
}
