// Three-piece cuts, variant: subtracts the ab = bc cuts once over the string
// and once more over its reverse, so it prints P less than the reference
// (N - A - B - 2P + D), without a line end; 1 for an empty token.
#include "solver_templates/plain_solver.h"
#include "three_piece_cuts/z_inclusive.h"

int solve() {
    string s;
    cin >> s;
    count_cuts(s, counting::borders_twice);
    cout << ans;
    return 0;
}
