// The developer's progress buttons: erase everything, open every stage, forget the first hints.
// Only debug builds show them.
#pragma once

#include "engine/scene/TypeRegistry.h"

class DebugTest : public engine::Component {
    ENGINE_COMPONENT(DebugTest)
public:
    static void describe(engine::TypeBuilder<DebugTest>& t) {
        t.handler("ClearPrefs", &DebugTest::ClearPrefs)
            .handler("AllClear", &DebugTest::AllClear)
            .handler("hintClear", &DebugTest::hintClear);
    }

    void awake() override;
    // Erases every key of the store.
    void ClearPrefs();
    // Marks stages 0–23 cleared: every regular stage opens, the special stage stays locked.
    void AllClear();
    // Forgets the first hints of stages 1–5 and the special stage's hint.
    void hintClear();
};

// Debug aids are built into every build but only a debug build lets players see them.
inline constexpr bool IS_DEBUG_BUILD =
#ifdef CC_DEBUG_BUILD
    true;
#else
    false;
#endif

// Hides a debug aid's object in a release build.
void hideUnlessDebugBuild(engine::Component& aid);
