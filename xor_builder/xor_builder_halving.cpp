// XOR builder, reference: prints a numbered list of cell operations whose last
// cell holds x XOR y. Cells 1 and 2 hold x and y; the k-th record creates cell
// k + 2.
// Codes: 4 halves a cell, 3 doubles it, 1 combines two cells that share no
// set bit (xor, or and sum agree there).
#include <bits/stdc++.h>
#include "solver_templates/plain_solver.h"
#include "solver_templates/refuse.h"
using namespace std;

struct Op {
    int first_cell, second_cell, code;
};

vector<Op> ops;

int solve() {
    int x, y;
    need(x, "x");
    need(y, "y");
    int xor_value = x ^ y;

    // Truncating halvings of y <= 0 never reach 1: refuse instead of looping.
    if (y <= 0) refuse("y = %d is below 1", y);

    // Halve y down to 1 on cells 2, 3, ...; cell halving_cell + 1 then holds 1.
    int halving_cell = 1;
    while (y != 1) {
        halving_cell++;
        ops.push_back({halving_cell, 0, 4});
        y /= 2;
    }

    // Halving the 1 makes a 0; combining the two makes a fresh 1 to double.
    ops.push_back({halving_cell + 1, 0, 4});
    ops.push_back({halving_cell + 1, halving_cell + 2, 1});
    int zero_cell = halving_cell + 2, last_cell = halving_cell + 3;
    int acc_cell = zero_cell, pw = 1;

    // Every set bit of xor_value: double pw up to it, add it to the
    // accumulator, then copy pw (pw combined with 0) so that the next doubling
    // starts from a cell the accumulator has not used. Runs only for
    // xor_value >= 1, and ends after bit 30 at the latest.
    for (int i = 0; (1LL << i) <= xor_value; i++) {
        if (!(xor_value >> i & 1)) continue;
        while (pw < (1LL << i)) {
            pw *= 2;
            ops.push_back({last_cell, 0, 3});
            last_cell++;
        }
        ops.push_back({acc_cell, last_cell, 1});
        acc_cell = last_cell + 1;
        ops.push_back({zero_cell, last_cell, 1});
        last_cell += 2;
    }

    // The last record is the unused copy of pw (or, without set bits, the
    // fresh 1), so the accumulator or the 0 is the last printed cell.
    if (!ops.empty()) ops.pop_back();

    cout << ops.size() << endl;
    for (const Op& op : ops) {
        if (op.code > 2)
            cout << op.code << ' ' << op.first_cell << '\n';
        else
            cout << op.code << ' ' << op.first_cell << ' ' << op.second_cell << '\n';
    }
    return 0;
}
