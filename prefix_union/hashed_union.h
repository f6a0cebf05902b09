// Live prefix union by hashing: the structure shared by the three hashed
// programs. The program defines its hash setting before including this file:
//   hsh                 the hash element, compared with == and <
//   fill_powers()       fills the multiplier tables by squaring
//   letter_window(v)    the hash of the one-letter window of letter value v
//   merge(a, b, j)      the window of 2^(j+1) letters from its halves a and b
//
// Strings grow by putting a letter before an earlier string, so the family is
// a tree growing toward the leaves whose strings read upward to the root.
// Node x keeps its 2^j-th ancestors and the hashes of its first 2^j letters;
// two strings then find their longest common prefix in 18 steps. The live
// strings sit sorted in S, and the number of distinct non-empty prefixes is
// the sum of their lengths minus the common prefixes of neighbours in S.
#pragma once
#include <bits/stdc++.h>
#include "solver_templates/refuse.h"
using namespace std;

const int N = 100007, LOG = 18;

int up[N][LOG];   // up[x][j]: the 2^j-th ancestor of x, 0 past the root
int dist[N];      // length of the string of x
hsh h[N][LOG];    // h[x][j]: hash of the first 2^j letters of x, 0 past the end

// Lower-case letters are 1..26; 0 is reserved for positions past the end.
int letter_value(char c) { return (signed char)c - 96; }

// Walks a and b up together while their windows hash equal, trying each level
// once from the longest window down; ends at the first differing letters.
pair<int, int> walk(int x, int y) {
    for (int j = LOG - 1; j >= 0; j--)
        if (h[x][j] == h[y][j]) {
            x = up[x][j];
            y = up[y][j];
        }
    return {x, y};
}

struct st {
    int v;
    // Lexicographic by letter values, a string before its extensions; equal
    // strings by node index, so a new node goes after the live copies of its
    // string and every insertion adds an element.
    bool operator<(const st& o) const {
        auto [x, y] = walk(v, o.v);
        if (h[x][0] == h[y][0]) return v < o.v;
        return h[x][0] < h[y][0];
    }
};

set<st> S;
set<st>::iterator pos[N];  // element of x in S, kept after x is removed
bool live[N];              // live[x]: x is in S; never for the root

int lcp(st a, st b) { return dist[a.v] - dist[walk(a.v, b.v).first]; }

// What the element at it adds to the answer, given its neighbours in S.
int recalc(set<st>::iterator it) {
    int a = it->v;
    auto nxt = next(it);
    if (it == S.begin()) {
        if (nxt == S.end()) return dist[a];
        return dist[a] - lcp(*it, *nxt);
    }
    auto prv = prev(it);
    if (nxt == S.end()) return dist[a] - lcp(*prv, *it);
    return dist[a] - lcp(*prv, *it) - lcp(*it, *nxt) + lcp(*prv, *nxt);
}

int main() {
    ios_base::sync_with_stdio(false);
    cin.tie(nullptr);
    int q;
    need_count(q, "the number of queries");
    if (q < 0) refuse("q = %d is negative", q);
    for (int j = 0; j < LOG; j++) {
        up[0][j] = 0;
        h[0][j] = hsh();
    }
    fill_powers();

    long long ans = 0;
    int cnt = 1;  // string k is node k - 1; node 0 is the empty string
    for (int query = 1; query <= q; query++) {
        int t, p;
        need(t, "query %d of %d", query, q);
        if (t == 1) {
            if (cnt == N)
                refuse("query %d creates a string beyond the %d that the tables hold", query, N - 1);
            char c;
            need(p, "the string number of query %d", query);
            need(c, "the letter of query %d", query);
            // strings 1..cnt exist; p is checked before p - 1 is formed
            if (p < 1 || p > cnt)
                refuse("query %d: p = %d is outside 1..%d, the strings made so far", query, p, cnt);
            int n = cnt;
            up[n][0] = p - 1;
            dist[n] = dist[p - 1] + 1;
            h[n][0] = letter_window(letter_value(c));
            for (int j = 0; j + 1 < LOG; j++) {
                up[n][j + 1] = up[up[n][j]][j];
                h[n][j + 1] = merge(h[n][j], h[up[n][j]][j], j);
            }
            pos[n] = S.insert(st{n}).first;
            live[n] = true;
            ans += recalc(pos[n]);
            cnt = n + 1;
        } else {
            // any type other than 1 removes string p, which must be live
            need(p, "the string number of query %d", query);
            if (p < 1 || p > cnt)
                refuse("query %d: p = %d is outside 1..%d, the strings made so far", query, p, cnt);
            int x = p - 1;
            if (!live[x]) {
                if (x == 0) refuse("query %d removes string 1, the empty string, which is never live", query);
                refuse("query %d removes string %d, which was removed before", query, p);
            }
            ans -= recalc(pos[x]);
            S.erase(pos[x]);
            live[x] = false;
        }
        cout << ans << "\n";
    }
    return 0;
}
