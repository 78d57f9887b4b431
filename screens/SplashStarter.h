// Runs the start scene's opening actions once its first frame begins: the splash has no caller of
// its own ("SplashManager.FadeIn" is bound here).
#pragma once

#include "engine/scene/TypeRegistry.h"

class SplashStarter : public engine::Component {
    ENGINE_COMPONENT(SplashStarter)
public:
    engine::TapActionList onStart;

    static void describe(engine::TypeBuilder<SplashStarter>& t) {
        t.field("onStart", &SplashStarter::onStart);
    }

    void start() override { engine::runTapActions(onStart); }
};
