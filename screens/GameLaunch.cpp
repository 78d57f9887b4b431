#include "screens/GameLaunch.h"

#include "ads/AdManager.h"
#include "core/FailedLoadRecovery.h"
#include "core/StageManager.h"
#include "core/StageScene.h"
#include "engine/Engine.h"
#include "run/RunState.h"
#include "screens/SocialManager.h"
#include "sound/BgmManager.h"
#include "text/Const.h"
#include "text/LocalizeUtil.h"

namespace {

// A long-lived manager the title did not leave behind is made on an object of its own that
// outlives every scene.
template <class T> T* ensureManager(engine::Engine& engine) {
    if (engine.scenes().findComponent<T>(true)) return nullptr;
    return &engine.scenes()
                .persistentScene()
                .createObject(std::string(T::TYPE_NAME))
                .template addComponent<T>();
}

// Those whose work needs nothing from a scene, in the order the title's start-up needs them:
// StageManager's own start-up plays the title music. (IconLinkManager is left to its scenes: its
// pictures are scene data, and a bare one would take the instance from the scene's own.)
void ensureLongLivedManagers(engine::Engine& engine) {
    ensureManager<LocalizeUtil>(engine);
    // made by code, not by a scene that chose to show the music overlay
    if (auto* music = ensureManager<BgmManager>(engine)) music->DebugMode = false;
    ensureManager<AdManager>(engine);
    ensureManager<SocialManager>(engine);
    ensureManager<StageManager>(engine);
}

} // namespace

bool launchGame(engine::Engine& engine) {
    resetRunState();
    recoverFromFailedLoads(engine.scenes());
    return engine.scenes().loadSceneNow(START_SCENE);
}

bool launchGameInto(engine::Engine& engine, const std::string& scene) {
    resetRunState();
    recoverFromFailedLoads(engine.scenes());
    if (scene != START_SCENE && scene != Const::SCENE_TITLE) {
        // The title's start-up starts the music and the banner, and its long-lived managers survive
        // into the next scene; what it did not leave behind is made here, and the language is
        // chosen from the device as the title chooses it.
        if (!engine.scenes().loadSceneNow(std::string(Const::SCENE_TITLE))) return false;
        ensureLongLivedManagers(engine);
        LocalizeUtil::chooseLanguage();
        if (const auto stage = stageOfScene(scene)) {
            StageManager::isSelected(true);
            StageManager::StageNumber(*stage);
        }
    }
    return engine.scenes().loadSceneNow(scene);
}
