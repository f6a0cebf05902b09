// Three-piece cuts, variant: like three_piece_cuts_zfunc, but it subtracts
// the b = c cut with |b| = |c| = n/3 even when s is a cube (printing one less
// than the exact count there), and prints 1 for an empty token.
#include "solver_templates/seeded_solver.h"
#include "three_piece_cuts/z_exclusive.h"

void solve() {
    string s;
    cin >> s;
    cout << count_cuts(s, counting::cube_cut_twice) << "\n";
}
