// The hint panel of a stage scene: one button per hint of the stage, locked until a rewarded video
// has been watched for it, then showing the hint's text for good; hints open one after another.
// Also keeps the special stage's single hint, which the special-stage menu shows.
#pragma once

#include "ads/HintGrant.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

class HintManager : public engine::Component, public HintGrant {
    ENGINE_COMPONENT(HintManager)
public:
    // The object the hint service is found on, in every stage scene.
    static constexpr std::string_view HINT_PANEL = "HintPanel";

    // scene data: index 0 is hint 1
    std::vector<engine::ObjectHandle> btnHints;                   // an image and a child text label each
    std::vector<engine::Sprite> hintOnImages;                     // open faces, Japanese
    std::vector<engine::Sprite> hintOnImages_en;                  // open faces, English
    std::vector<engine::Sprite> hintOnImages_ko;                  // open faces, Korean
    std::vector<engine::Sprite> hintOnImages_zh;                  // open faces, Chinese
    std::vector<engine::Sprite> hintOffImages;                    // closed faces, Japanese
    std::vector<engine::Sprite> hintOffImages_en;                 // closed faces, English
    std::vector<engine::Sprite> hintOffImages_ko;                 // closed faces, Korean
    std::vector<engine::Sprite> hintOffImages_zh;                 // closed faces, Chinese
    std::vector<engine::ComponentHandle<engine::Text>> hintTexts; // where an unlocked hint is written
    engine::ObjectHandle hintPanel;
    engine::ObjectHandle btnHintClose;

    static void describe(engine::TypeBuilder<HintManager>& t);

    // ---- the unlock record in the store ----
    // "HINT_SHOWED_STAGE_" + stage + "_" + hint number.
    static std::string getKeyString(int stage, int hintNo);
    static bool isShowedHint(int stage, int hintNo);
    static bool isShowedHintSp();
    static void setViewedHintSp();

    // ---- texts ----
    // Hints of the current stage.
    static int getHintCount();
    // The hint in the current language; empty when the stage has no such hint.
    static std::string getHintMsg(int stage, int hintNo);

    // ---- the buttons ----
    // A hint button (hint number hintNo of the current stage): asks for a rewarded video while locked.
    void showHintMovie(int hintNo);
    // The special-stage menu's hint entry.
    void showSPHintMovie();
    // The ad wrapper's grant, 1.5 s after the rewarded video started: unlocks for good and
    // refreshes the panel (or the special-stage menu for stage 25).
    void setViewedHint(int stage, int hintNo) override;
    // Faces and texts of the current stage and language, then which buttons show.
    void RefresHint();
    // Shows hint 1, and each further hint once the one before it is unlocked; never hides one.
    void showHintBtns(int showedHint);
    void onCloseHint();

    void awake() override;
    // Each time the panel is shown.
    void onEnable() override;

private:
    const std::vector<engine::Sprite>& onImages() const;
    const std::vector<engine::Sprite>& offImages() const;
};
