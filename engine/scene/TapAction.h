// One action a button runs when tapped: a named handler ("Stage1Action.onTapPot"), with the
// argument it was bound with, if any. Scene files name them; code can add or replace them.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct TapAction {
    std::string handler;  // "Type.method", as the scene names it; selectors match on it
    std::string argument; // the bound argument as text ("3"), empty when there is none
    std::function<void()> call;
};

using TapActionList = std::vector<TapAction>;

// Runs every action of the list in order, over a copy: an action may replace the list.
void runTapActions(const TapActionList& actions);

} // namespace engine
