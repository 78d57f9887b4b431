#include "ads/SelectStageAdManager.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "run/RunState.h"

void SelectStageAdManager::start() {
    if (snapScroll) return;
    engine::GameObject* view = engine::Engine::current().scenes().find(SCROLL_VIEW_NAME);
    if (engine::ScrollRect* scroll = view ? view->getComponent<engine::ScrollRect>() : nullptr)
        snapScroll = engine::ComponentHandle<engine::ScrollRect>(scroll);
}

void SelectStageAdManager::onChangePageAdAction() {
    engine::log::info(std::string("onChangePageAdAction:") + (runState().isSelected ? "True" : "False"));
}

ENGINE_REGISTER_COMPONENT(SelectStageAdManager)
