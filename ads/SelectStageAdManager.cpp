#include "ads/SelectStageAdManager.h"

#include "core/StageManager.h"
#include "engine/Engine.h"

void SelectStageAdManager::start() {
    if (snapScroll) return;
    engine::GameObject* view = engine::Engine::current().scenes().find(SCROLL_VIEW_NAME);
    if (SnapScrollView* scroll = view ? view->getComponent<SnapScrollView>() : nullptr)
        snapScroll = engine::ComponentHandle<SnapScrollView>(scroll);
}

void SelectStageAdManager::onChangePageAdAction() {
    engine::log::info(std::string("onChangePageAdAction:") + (StageManager::isSelected() ? "True" : "False"));
}

ENGINE_REGISTER_COMPONENT(SelectStageAdManager)
