#include "run/RunState.h"

RunState& runState() {
    static RunState state;
    return state;
}

void resetRunState() {
    runState() = RunState{};
}
