// The ads of a regular stage scene: the banner shows and a rectangle left over from the previous
// clear or game-over screen goes when the stage starts.
#pragma once

#include "engine/scene/TypeRegistry.h"

class InStageAdManager : public engine::Component {
    ENGINE_COMPONENT(InStageAdManager)
public:
    static void describe(engine::TypeBuilder<InStageAdManager>& t) {
        t.handler("onChangePageAdAction", &InStageAdManager::onChangePageAdAction);
    }

    void start() override;
    // Bound to the page changes of the stage's paged view; turning a page shows no ad.
    void onChangePageAdAction() {}
};
