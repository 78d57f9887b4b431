// The special stage's console-style menu, opened by the pad's start button: three entries (the hint,
// retry, the sound switch) chosen with up and down and taken with A; B or start closes it.
#pragma once

#include "engine/scene/TypeRegistry.h"
#include "screens/HintManager.h"

class SPMenuManager : public engine::Component {
    ENGINE_COMPONENT(SPMenuManager)
public:
    static constexpr int MENU_HINT = 0;
    static constexpr int MENU_RETRY = 1;
    static constexpr int MENU_SOUND = 2;
    static constexpr int MENU_COUNT = 3;

    // The scene's hint service; the one on the object named "Manager" when the scene leaves it out.
    ENGINE_OPTIONAL_FIELD(HintManager*, hintManager, nullptr);

    // the menu, its pad, and the movement pad it stands in for while open
    ENGINE_FIELD(engine::ObjectHandle, menuPanel);
    ENGINE_FIELD(engine::ObjectHandle, menuKey);
    ENGINE_FIELD(engine::ObjectHandle, moveKey);
    // the cursor marks of entries 0, 1, 2
    ENGINE_FIELD(engine::ObjectHandle, menuCursor1);
    ENGINE_FIELD(engine::ObjectHandle, menuCursor2);
    ENGINE_FIELD(engine::ObjectHandle, menuCursor3);
    // the entries' images
    ENGINE_FIELD(engine::ObjectHandle, btnHint);
    ENGINE_FIELD(engine::ObjectHandle, btnSound);
    ENGINE_FIELD(engine::ObjectHandle, btnRetry);
    // the retry box; its buttons are the scene's
    ENGINE_FIELD(engine::ObjectHandle, retryContent);
    ENGINE_FIELD(engine::Sprite, soundOn);
    ENGINE_FIELD(engine::Sprite, soundOff);
    // the hint entry before the hint is unlocked, by language (the first is Japanese), and after
    ENGINE_FIELD(engine::Sprite, imgHint);
    ENGINE_FIELD(engine::Sprite, imgHint_EN);
    ENGINE_FIELD(engine::Sprite, imgHint_KO);
    ENGINE_FIELD(engine::Sprite, imgHint_ZH);
    ENGINE_FIELD(engine::Sprite, imgHint2);
    ENGINE_FIELD(engine::Sprite, imgHint2_EN);
    ENGINE_FIELD(engine::Sprite, imgHint2_KO);
    ENGINE_FIELD(engine::Sprite, imgHint2_ZH);

    void awake() override;
    // The hint entry follows an unlock made while the menu was away.
    void onEnable() override;

    // The exploration, as the menu opens: the entries' images, then the cursor.
    ENGINE_HANDLER(setStartUpImage);
    // the menu's pad
    ENGINE_HANDLER(onTapUpKey);
    ENGINE_HANDLER(onTapDownKey);
    ENGINE_HANDLER(onTapOK);
    ENGINE_HANDLER(onTapCancel);
    ENGINE_HANDLER(onTapStart);
    // the entries
    ENGINE_HANDLER(onTapHint);
    ENGINE_HANDLER(onTapRetry);
    ENGINE_HANDLER(onTapSoundConfig);
    // The hint service, after the rewarded video.
    ENGINE_HANDLER(refreshSpHintBtn);

    int MenuPos() const { return _menuPos; }
    bool IsShowedRetry() const { return isShowedRetry; }

private:
    // 3 gives 0 and -1 gives 2
    void setMenuPos(int pos);
    void showCursor();
    void hideSPMenu();
    void hideRetry();
    void setSoundImage();
    void setHintImage(bool isUnlocked);
    void setHintImage1();
    void setHintImage2();
    void setEntryImage(const engine::ObjectHandle& entry, const engine::Sprite& picture);

    int _menuPos = MENU_HINT;
    bool isShowedRetry = false;
};
