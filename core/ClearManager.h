// The clear panel of a stage scene: picture, jingle, rectangle ad, share buttons and the way on.
#pragma once

#include "engine/scene/TypeRegistry.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "text/LangTexts.h"

#include <optional>
#include <string>
#include <string_view>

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
