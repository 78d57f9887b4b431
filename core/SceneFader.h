// The plain fade to black between the room scenes of one stage.
#pragma once

#include "engine/scene/SingletonComponent.h"
#include "engine/scene/TypeRegistry.h"

#include <string>

class SceneFader : public engine::SingletonComponent<SceneFader> {
    ENGINE_COMPONENT(SceneFader)
public:
    engine::ObjectHandle fadetarget; // a full-screen image used as the black veil

    static void describe(engine::TypeBuilder<SceneFader>& t) {
        t.field("fadetarget", &SceneFader::fadetarget);
        t.handler("FadeOutToScene", &SceneFader::FadeOutToScene);
    }

    // A second fader in a scene gives way to the instance.
    void awake() override;
    // Shows the veil, darkens it to black over a second, then loads `scene`.
    void FadeOutToScene(const std::string& scene);
    void setFadeTarget(engine::GameObject* target);
};
