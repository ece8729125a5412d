// The credit movements the kill test's writer plays: step i is a hint costing 2 when i % 4 == 3
// and the balance covers it, otherwise an income of i % 5 + 1. Never zero, so the test can tell
// whether the step in flight at the kill landed.
#pragma once

namespace UserTest {

struct KillPlan {
    static constexpr int HintCost = 2;

    static bool IsHint(int step, int credits) { return step % 4 == 3 && credits >= HintCost; }
    static int Income(int step) { return step % 5 + 1; }
    static int After(int step, int credits) {
        return IsHint(step, credits) ? credits - HintCost : credits + Income(step);
    }
};

}  // namespace UserTest
