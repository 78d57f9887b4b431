#include "screens/SelectManager.h"

#include "core/StageManager.h"
#include "engine/Engine.h"
#include "sound/BgmManager.h"
#include "sound/SoundControl.h"
#include "text/Const.h"

namespace {

constexpr double LOAD_DELAY = 0.1;
// The first move to the start page lands at once; page turns glide at the usual speed.
constexpr float JUMP_SMOOTHNESS = 100.0f;
constexpr float GLIDE_SMOOTHNESS = 10.0f;

} // namespace

void SelectManager::awake() {
    BgmManager::Play("BGM192_take2");
    if (auto* view = snapscroll.get()) view->smoothness = JUMP_SMOOTHNESS;
    StageManager::clearStage(0);
    for (int i = 0; i < static_cast<int>(stageWindows.size()); ++i) {
        engine::GameObject* window = stageWindows[i].get();
        if (!window) continue;
        if (checkStageUnlock(i)) {
            window->show();
            setSuccessImage(i + 1);
            MaxStage = i;
        } else {
            window->hide();
        }
    }
    engine::startSequence(*this, setPagePosition());
}

void SelectManager::onTapHome() {
    if (auto* sound = SoundControl::Instance()) sound->playSE("s_OK");
    engine::startSequence(*this, LoadScene(std::string(Const::SCENE_TITLE)));
}

bool SelectManager::checkStageUnlock(int stage) {
    return StageManager::isCleared(stage);
}

void SelectManager::setSuccessImage(int stage) {
    const int index = stage - 1;
    if (index < 0 || index >= static_cast<int>(stageWindows.size()) || !stageWindows[index]) return;
    if (engine::GameObject* mark = stageWindows[index]->findChild(CLEARED_MARK_NAME))
        mark->setActive(StageManager::isCleared(stage));
}

engine::Sequence SelectManager::setPagePosition() {
    if (MaxStage > STAGES_PER_PAGE - 1)
        if (auto* view = snapscroll.get()) view->ScrollTo(1, 0);
    // The end of the view's first frame: a scene loads after the frame's updates, so that is the
    // end of the next frame.
    co_await engine::nextFrame();
    co_await engine::endOfFrame();
    if (auto* view = snapscroll.get()) view->smoothness = GLIDE_SMOOTHNESS;
}

engine::Sequence SelectManager::LoadScene(std::string sceneName) {
    co_await engine::wait(LOAD_DELAY);
    engine::Engine::current().scenes().loadScene(sceneName);
}

ENGINE_REGISTER_COMPONENT(SelectManager)
