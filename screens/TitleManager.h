// The title screen: picks the language from the device, sets up sound, the banner and install
// attribution, and leads to the stage select, the item library, the sound switch, the information
// page and, once everything is cleared, the linkage panel of the sibling apps.
#pragma once

#include "engine/scene/TypeRegistry.h"
#include "engine/time/Sequence.h"

#include <string>
#include <string_view>

class TitleManager : public engine::Component {
    ENGINE_COMPONENT(TitleManager)
public:
    static constexpr std::string_view LANG_ZN = "Chinese";
    static constexpr std::string_view LANG_JP = "Japanese";
    static constexpr std::string_view LANG_KO = "Korean";
    static constexpr std::string_view LANG_EN = "English";

    // settings (from the deployment settings where the scene leaves them empty) and scene objects
    std::string attribution_api_key;
    std::string infoURL;
    engine::ObjectHandle soundButton; // an Image showing soundOn or soundOff
    engine::Sprite soundOn;
    engine::Sprite soundOff;
    engine::ObjectHandle rendouPanel; // the sibling apps' linkage panel, hidden by default
    std::string androidApp2Url, iosApp2Url_prev, iosApp2Url_after;
    std::string androidApp3Url, iosApp3Url_prev, iosApp3Url_after;
    engine::ObjectHandle canvasSplash;

    static void describe(engine::TypeBuilder<TitleManager>& t);

    // Start-up: log off, the language, the sound switch's face, the title music, the banner.
    void awake() override;
    // Before the first frame: install attribution, and the linkage panel once everything is cleared.
    void start() override;

    void onTapStart();
    void onTapItems();
    // The tap sound that the title's buttons carry beside their own action.
    void onTapButtonSE();
    void onTapSoundConfig();
    void onTapInfo();
    // The special stage is won in the language in use: its letter of resignation is owned.
    static bool isClearAll();
    void OnShowRendouPanel();
    void OnTapCancel();
    void OnTapApp2Url();
    void OnTapApp3Url();
    std::string getApp2Url() const { return androidApp2Url; }
    std::string getApp3Url() const { return androidApp3Url; }
    engine::Sequence LoadScene(std::string sceneName);

private:
    void fillSettings();
    void showSoundFace(bool on);
    void connectAttribution() const;
};
