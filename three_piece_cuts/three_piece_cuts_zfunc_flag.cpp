// Three-piece cuts, alternative: the same exact count as
// three_piece_cuts_zfunc, printed without a line end.
#include "solver_templates/plain_solver.h"
#include "three_piece_cuts/z_inclusive.h"

int solve() {
    string s;
    cin >> s;
    count_cuts(s, counting::exact);
    cout << ans;
    return 0;
}
