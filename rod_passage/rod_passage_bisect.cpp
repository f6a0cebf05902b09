// Rod passage, reference: the greatest length of a straight rod that can be
// moved, by slides along its axis and quarter turns about an end cell, from a
// vertical placement in column 0 to one in column m - 1 over free cells only.
// Bisection on the length, with a depth-first search over the placements of
// the rod under test.
#include <bits/stdc++.h>
#include "solver_templates/refuse.h"
using namespace std;

int n, m;
string s[301];
int le[301][301];    // free cells of the row ending at (i, j), counted leftwards
int up[301][301];    // free cells of the column ending at (i, j), counted upwards
int used[301][301][2];
int mi;              // the rod length under test

// (x, y, 0): the cells (x, y) .. (x + mi - 1, y), top cell first;
// (x, y, 1): the cells (x, y) .. (x, y + mi - 1), left cell first.
struct place { int x, y, t; };

// Move i (0..5) of p, in the order the search tries them: q is the target,
// and the result tells whether q is valid. Only q's own cells are tested,
// not those a turning rod would sweep; a count of at least mi at the far
// cell puts the whole placement inside the grid.
bool step(place p, int i, place& q) {
    int x = p.x, y = p.y, K = mi;
    if (p.t == 0) switch (i) {
        case 0: q = {x, y - K + 1, 1}; return le[x][y] >= K;  // about the top cell, to the left
        case 1: q = {x, y, 1}; return y + K <= m && le[x][y + K - 1] >= K;  // top, to the right
        case 2: q = {x + K - 1, y - K + 1, 1}; return le[x + K - 1][y] >= K;  // bottom, left
        case 3: q = {x + K - 1, y, 1}; return y + K <= m && le[x + K - 1][y + K - 1] >= K;
        case 4: q = {x + 1, y, 0}; return x + K < n && up[x + K][y] >= K;  // one row down
        default: q = {x - 1, y, 0}; return x > 0 && up[x + K - 2][y] >= K;  // one row up
    }
    switch (i) {
        case 0: q = {x - K + 1, y, 0}; return up[x][y] >= K;  // about the left cell, upwards
        case 1: q = {x, y, 0}; return x + K <= n && up[x + K - 1][y] >= K;  // left, downwards
        case 2: q = {x - K + 1, y + K - 1, 0}; return up[x][y + K - 1] >= K;  // right, up
        case 3: q = {x, y + K - 1, 0}; return x + K <= n && up[x + K - 1][y + K - 1] >= K;
        case 4: q = {x, y + 1, 1}; return y + K < m && le[x][y + K] >= K;  // one column right
        default: q = {x, y - 1, 1}; return y > 0 && le[x][y + K - 2] >= K;  // one column left
    }
}

// The search path lives in st rather than on the call stack, since it can
// hold every placement of the grid, 2 * 301 * 301 of them. A frame is a
// placement and the number of its moves tried so far; placements are marked
// and entered in the same order as by a search that calls itself on every
// unmarked valid target, one move after another.
struct frame { place p; int next; };
frame st[2 * 301 * 301];

// Marks (x, y, t), valid and unmarked, and every placement reachable from it.
void dfs(int x, int y, int t) {
    int top = 0;
    used[x][y][t] = 1;
    st[top++] = {{x, y, t}, 0};
    while (top > 0) {
        frame& f = st[top - 1];
        if (f.next == 6) {
            top--;
            continue;
        }
        place q;
        if (step(f.p, f.next++, q) && !used[q.x][q.y][q.t]) {
            used[q.x][q.y][q.t] = 1;
            st[top++] = {q, 0};
        }
    }
}

int main() {
    ios_base::sync_with_stdio(false);
    cin.tie(nullptr);
    cout.tie(nullptr);
    // An input without any token is a grid of no rows. The tables hold 301
    // rows and columns; n of 0 or below reads no row, and n or m of 0 or
    // below tests no rod, so the answer is 0.
    if (!no_input()) {
        need(n, "n");
        if (n > 301) refuse("n = %d is above 301", n);
        need(m, "m");
        if (m > 301) refuse("m = %d is above 301", m);
    }
    // In the first column of le and the first row of up only '.' is free;
    // elsewhere every character but '#' is.
    for (int i = 0; i < n; i++) {
        need(s[i], "row %d of %d", i + 1, n);
        if (m > 0 && s[i].size() < size_t(m))
            refuse("row %d of %d has length %zu, below m = %d", i + 1, n, s[i].size(), m);
        le[i][0] = s[i][0] == '.';
        for (int j = 1; j < m; j++) le[i][j] = s[i][j] == '#' ? 0 : le[i][j - 1] + 1;
    }
    if (n >= 1)
        for (int j = 0; j < m; j++) {
            up[0][j] = s[0][j] == '.';
            for (int i = 1; i < n; i++) up[i][j] = s[i][j] == '#' ? 0 : up[i - 1][j] + 1;
        }

    // a rod that passes leaves room for every shorter one: bisect
    int known_pass = 0, known_fail = min(n, m) + 1;
    while (known_fail - known_pass > 1) {
        mi = (known_pass + known_fail) / 2;
        for (int x = 0; x < n; x++)
            for (int y = 0; y < m; y++) used[x][y][0] = used[x][y][1] = 0;
        for (int x = 0; x + mi <= n; x++)
            if (up[x + mi - 1][0] >= mi && !used[x][0][0]) dfs(x, 0, 0);
        // only a vertical placement in the last column is a goal
        bool passes = false;
        for (int x = 0; x + mi <= n; x++)
            if (used[x][m - 1][0]) passes = true;
        if (passes) known_pass = mi;
        else known_fail = mi;
    }
    cout << known_pass << endl;
    return 0;
}
