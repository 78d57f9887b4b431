// One sibling app on the title's linkage panel: its icon and its name in the language in use, as
// the deployment settings give them for its slot.
#pragma once

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class TitleSiblingApp : public engine::Component {
    ENGINE_COMPONENT(TitleSiblingApp)
public:
    int slot = 2; // 1–3, the settings' sibling app
    engine::ComponentHandle<engine::Image> icon;
    engine::ComponentHandle<engine::Text> appName;

    static void describe(engine::TypeBuilder<TitleSiblingApp>& t) {
        t.field("slot", &TitleSiblingApp::slot)
            .field("icon", &TitleSiblingApp::icon)
            .field("appName", &TitleSiblingApp::appName);
    }

    void awake() override { refresh(); }
    void update() override;

private:
    void refresh();
    int seenLocalizationVersion_ = -1;
};
