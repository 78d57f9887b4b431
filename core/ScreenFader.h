// The stage-title transition: a full-screen title (the stage's number, or the special stage's
// battle cry) fades in, then the stage scene loads.
#pragma once

#include "engine/scene/SceneManager.h"
#include "engine/scene/SingletonComponent.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Text.h"
#include "text/LangTexts.h"

#include <memory>
#include <string>

class ScreenFader : public engine::SingletonComponent<ScreenFader> {
    ENGINE_COMPONENT(ScreenFader)
public:
    engine::ObjectHandle screen;                     // the title screen, with a CanvasGroup; tag "PreLoad"
    engine::ComponentHandle<engine::Text> stageText; // the title's label, inside `screen`
    std::shared_ptr<engine::AsyncSceneLoad> stageLoad; // the stage, built while the title fades in

    static void describe(engine::TypeBuilder<ScreenFader>& t) {
        t.field("screen", &ScreenFader::screen).field("stageText", &ScreenFader::stageText);
        t.handler("StartFade", &ScreenFader::StartFade);
    }

    // A second fader in a scene gives way to the instance.
    void awake() override;
    // Logs the play start, shows the title of stage 1–24 or 25 (the special stage), loads its scene.
    void StartFade(int stage);
    // Takes the title down again: its scene did not load, and the screen under it goes on.
    void hideTitle();

    // The title of a stage in a language: "Stage7", or the special stage's battle cry.
    static std::string titleOf(int stage, TextLang lang);

private:
    // Finds the title screen and its label when the scene did not set them (or they went with
    // their scene while this fader survived).
    void findTitle();
    engine::Sequence fadeInTitle(int stage);
};
