// The ads of the stage-select screen: paging through it shows or hides none; a page change is only
// logged, with whether a stage choice is under way.
#pragma once

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"

class SelectStageAdManager : public engine::Component {
    ENGINE_COMPONENT(SelectStageAdManager)
public:
    static constexpr std::string_view SCROLL_VIEW_NAME = "Scroll View";

    // the select screen's paged view (a SnapScrollView; nothing here needs more than its scrolling)
    engine::ComponentHandle<engine::ScrollRect> snapScroll;

    static void describe(engine::TypeBuilder<SelectStageAdManager>& t) {
        t.field("snapScroll", &SelectStageAdManager::snapScroll)
            .handler("onChangePageAdAction", &SelectStageAdManager::onChangePageAdAction);
    }

    void start() override;
    // Bound to the page changes of the paged view.
    void onChangePageAdAction();
};
