// The in-stage menu: the menu button of every stage scene (the object "MenuButton") and the panel it
// opens with hint, retry, other stage, sound switch, how to play and the information link.
#pragma once

#include "engine/scene/TypeRegistry.h"

#include <string>
#include <string_view>

class MenuManager : public engine::Component {
    ENGINE_COMPONENT(MenuManager)
public:
    // The object this manager is found on, in every stage scene.
    static constexpr std::string_view MENU_BUTTON = "MenuButton";

    // scene data
    engine::ObjectHandle menuPanel;
    engine::ObjectHandle howtoPanel; // carries HowToManager
    engine::ObjectHandle hintPanel;  // carries HintManager; the object "HintPanel" when not set
    engine::ObjectHandle btnHint;
    engine::ObjectHandle btnRetry;
    engine::ObjectHandle btnOther;
    engine::ObjectHandle btnSound; // its picture shows the sound switch
    engine::ObjectHandle btnHowto;
    engine::ObjectHandle btnInfo;
    engine::ObjectHandle btnMenu;  // opens the menu
    engine::ObjectHandle btnClose; // closes it
    engine::Sprite soundOn;
    engine::Sprite soundOff;
    std::string infoURL; // the deployment settings' information address when empty

    static void describe(engine::TypeBuilder<MenuManager>& t);

    // Gives each button its handler, before the first frame.
    void awake() override;
    // Lifts a hint panel that carries a Canvas to the scene's root, where its order counts: it also
    // opens over the game-over panel, which the menu itself lies under.
    void start() override;

    void onOpenMenu();
    void onCloseMenu();
    // Also the game-over panel's hint button: the hint panel opens over whatever is shown.
    void onTapHint();
    void onCloseHint();
    // Also Stage 1 on its first launch.
    void onTapHowTo();
    void onTapRetry();
    void onTapOther();
    void onTapSoundConfig();
    void onTapInfo();
    void onTapButtonSE();

private:
    void setSoundFace(bool on);
};
