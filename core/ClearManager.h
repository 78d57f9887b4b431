// The clear panel of a stage scene: picture, jingle, rectangle ad, share buttons and the way on.
#pragma once

#include "engine/scene/TypeRegistry.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "text/LangTexts.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What the clear and the game-over panels have in common: the ad views around them, their
// picture, their share buttons and their header.
struct ResultPanel {
    static void hideBanner();
    static void showRectangle();
    static void hideRectangle();
    static void sendPlayLog(int L_ID);
    static void playSE(std::string_view name);
    // Loads the picture at `path` into the image of `imageObject`; an empty picture when it is missing.
    static void setPicture(const engine::ObjectHandle& imageObject, const std::string& path);
    // Makes `call` the button's only tap action; `handler` names it for playscripts.
    static void setTapAction(engine::Button* button, std::string handler, std::function<void()> call,
                             std::string argument = {});
    // The header label: the scene's, else the one tagged `tag` (remembered); null when none.
    static engine::Text* findHeader(engine::ComponentHandle<engine::Text>& header, std::string_view tag);
    // Chinese has neither share service: the buttons stay hidden and the header is drawn 1.5 times
    // as tall as laid out. `laidOutScaleY` keeps that height so a second showing does not stretch
    // it again. Elsewhere both buttons show.
    static void showSharesOrStretchHeader(engine::Text* header, std::optional<float>& laidOutScaleY,
                                          engine::Button* twitter, engine::Button* line);
};

class ClearManager : public engine::Component {
    ENGINE_COMPONENT(ClearManager)
public:
    static constexpr std::string_view HEADER_TAG = "CL/headertext";
    // The one clear picture that has its own version outside Japanese.
    static constexpr int CLEAR_IMAGE_WITH_SUFFIX = 12;
    static constexpr std::string_view OTHER_LANGUAGES_SUFFIX = "_CN";

    engine::ObjectHandle clearPanel;
    engine::ObjectHandle clearImage; // an Image
    engine::ComponentHandle<engine::Button> btnClShareTwitter;
    engine::ComponentHandle<engine::Button> btnClShareLine;
    engine::ComponentHandle<engine::Text> HeaderText; // tagged "CL/headertext" when not set
    std::string androidAppUrl;
    std::string iosAppUrl;
    engine::ObjectHandle gameOverManager; // the object with the scene's GameOverManager; tag "Manager"

    static void describe(engine::TypeBuilder<ClearManager>& t);

    // The jingle of a clear image: "s_cl6_7_11" is shared by 6, 7 and 11.
    static std::string clearSoundName(int id);
    // The picture of a clear image in a language.
    static std::string clearImagePath(int id, TextLang lang);
    // The special stage counts as cleared once the retirement letter of the current language is owned.
    static bool isClearedSP();

    void awake() override;

    // Shows the clear panel for a clear image (1–12, chosen by the stage script).
    void doClear(int endId);
    void playSE(int id);
    void setEndImage(int id);
    void getHeaderText();
    void hidePanel();
    // Leaves the stage: to the select screen, or after stage 24 straight into the special stage
    // until it has been cleared.
    void OnTapNext();
    engine::Sequence forceSPStage();
    void onTapReview();
    std::string getAppUrl() const;
    void onFromCL();

private:
    void setShareActions(int id);
    std::optional<float> headerLaidOutScaleY_;
};
