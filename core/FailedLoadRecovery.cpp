#include "core/FailedLoadRecovery.h"

#include "core/ScreenFader.h"
#include "core/StageManager.h"
#include "core/StageScene.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "text/Const.h"

void recoverFromFailedLoads(engine::SceneManager& scenes) {
    scenes.onLoadFailed = [&scenes](const std::string& scene, const std::string&) {
        const std::string here = scenes.activeSceneName();
        const std::string select(Const::SCENE_SELECT);
        if (stageOfScene(here) && scene != select) {
            // the stage is over or left: the select screen offers the way on
            engine::log::warn("\"" + scene + "\" did not open; " + here + " goes back to the select screen");
            scenes.loadScene(select);
            return;
        }
        engine::log::warn("\"" + scene + "\" did not open; " + here + " stays");
        StageManager::isSelected(false);
        if (auto* fader = ScreenFader::Instance()) fader->hideTitle();
    };
}
