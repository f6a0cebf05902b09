// Three-piece cuts, reference: the exact count of the cuts s = a|b|c with
// a != b, b != c and ab != bc, in linear time from Z arrays.
#include "solver_templates/seeded_solver.h"
#include "three_piece_cuts/z_exclusive.h"

void solve() {
    string s;
    cin >> s;
    cout << count_cuts(s, counting::exact) << "\n";
}
