#include "core/DebugTest.h"

#include "core/StageManager.h"
#include "engine/Engine.h"
#include "text/Const.h"

#include <array>
#include <string>
#include <utility>

namespace {

// The last stage AllClear marks: stage 24 opens but stays uncleared, so the special stage stays locked.
constexpr int LAST_STAGE_OPENED_BY_ALL_CLEAR = 23;

// (stage, hint) pairs that hintClear forgets.
constexpr std::array<std::pair<int, int>, 10> CLEARED_HINTS{
    {{1, 1}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {4, 1}, {4, 2}, {4, 3}, {5, 1}, {5, 2}}};

engine::KeyValueStore& store() {
    return engine::Engine::current().store();
}

} // namespace

void hideUnlessDebugBuild(engine::Component& aid) {
    if (!IS_DEBUG_BUILD) aid.gameObject().hide();
}

void DebugTest::awake() {
    hideUnlessDebugBuild(*this);
}

void DebugTest::ClearPrefs() {
    store().deleteAll();
}

void DebugTest::AllClear() {
    for (int stage = 0; stage <= LAST_STAGE_OPENED_BY_ALL_CLEAR; ++stage)
        StageManager::clearStage(stage);
}

void DebugTest::hintClear() {
    for (const auto& [stage, hint] : CLEARED_HINTS)
        store().deleteKey(std::string(Const::KEY_HINT_SHOWED_STAGE) + std::to_string(stage) + "_" +
                          std::to_string(hint));
    store().deleteKey(Const::KEY_HINT_SHOWED_SP);
}

ENGINE_REGISTER_COMPONENT(DebugTest)
