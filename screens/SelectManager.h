// The stage select: one window per stage on two pages of twelve, shown once the stage before it is
// cleared and marked once the stage itself is; home leads back to the title.
#pragma once

#include "core/SnapScrollView.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Sequence.h"

#include <string>
#include <vector>

class SelectManager : public engine::Component {
    ENGINE_COMPONENT(SelectManager)
public:
    // Window i belongs to stage i + 1; its child "Image" is the cleared mark. Empty elements are skipped.
    std::vector<engine::ObjectHandle> stageWindows;
    engine::ComponentHandle<SnapScrollView> snapscroll;
    int MaxStage = 0; // index of the last unlocked window

    static constexpr const char* CLEARED_MARK_NAME = "Image";
    static constexpr int STAGES_PER_PAGE = 12;

    static void describe(engine::TypeBuilder<SelectManager>& t) {
        t.field("stageWindows", &SelectManager::stageWindows).field("snapscroll", &SelectManager::snapscroll);
        t.handler("onTapHome", &SelectManager::onTapHome);
    }

    // Start-up: the title music, stage 0 recorded, the windows from the store, the start page.
    void awake() override;

    void onTapHome();
    // Window i (stage i + 1) opens once stage i is cleared.
    static bool checkStageUnlock(int stage);
    void setSuccessImage(int stage);
    // The second page at once when a stage past the first page is open.
    engine::Sequence setPagePosition();
    engine::Sequence LoadScene(std::string sceneName);
};
