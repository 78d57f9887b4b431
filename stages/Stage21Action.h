// Stage 21: whoever watches the page of posters and rugs long enough sees a key fade in, then a
// rope. The key opens the door on the boss; the rope, thrown out of the open window, is the way
// out. Leaving the page or opening the menu makes both vanish again and starts the watch over.
#pragma once

#include "stages/StageAction.h"

#include <vector>

class Stage21Action : public StageAction {
    ENGINE_COMPONENT(Stage21Action)
public:
    static constexpr int WATCH_PAGE = 2;
    static constexpr double KEY_AFTER_SECONDS = 5.0;
    static constexpr double ROPE_AFTER_SECONDS = 9.0;
    static constexpr double FADE_IN_SECONDS = 5.0;
    static constexpr int CLEAR_IMAGE = 9;
    static constexpr int STAGE = 21;
    static constexpr int DOOR_END = 1;

    // state
    float waitScene3Count = 0.0f; // seconds on the watched page without a break
    bool isStartedActiveKey = false;
    bool isStartedActiveRope = false;
    std::vector<engine::TweenHandle> actionID; // the fade-ins started so far
    bool hasKey = false;
    bool hasRope = false;
    bool isWindowOpened = false;

    // scene objects and pictures
    ENGINE_FIELD(engine::ObjectHandle, object_key);  // shown, clear and taking no taps at start
    ENGINE_FIELD(engine::ObjectHandle, object_rope); // likewise
    ENGINE_FIELD(engine::ObjectHandle, object_window);
    ENGINE_FIELD(engine::ObjectHandle, object_door);
    ENGINE_FIELD(engine::ObjectHandle, menuPanel); // the in-stage menu's panel
    ENGINE_FIELD(engine::ObjectHandle, item1);
    ENGINE_FIELD(engine::ObjectHandle, item2);
    ENGINE_FIELD(engine::Sprite, image_window_open);
    ENGINE_FIELD(engine::Sprite, image_window_close);
    ENGINE_FIELD(engine::Sprite, image_door_open);
    ENGINE_FIELD(engine::Sprite, itemRope);
    ENGINE_FIELD(engine::Sprite, itemKey);

    void awake() override;
    // the watching timer
    void update() override;

    // taps
    ENGINE_HANDLER(onTapKey);
    ENGINE_HANDLER(onTapRope);
    ENGINE_HANDLER(onTapItemGetOk);
    ENGINE_HANDLER(onTapWindow);
    ENGINE_HANDLER(onTapDoor);

    // the drops: the rope on "Image_window", the key on "Image_door"
    void ItemUseAction(const ItemDrop& drop) override;

private:
    // The watch is broken: both items vanish, untappable, and the count starts over.
    void resetWatch();
    // Fades the item in over FADE_IN_SECONDS; it takes taps once fully shown.
    void fadeIn(bool& isStarted, const engine::ObjectHandle& item);
    void onItemUseRope();
    void onItemUseKey();
    engine::Sequence doGameOver1();
};
