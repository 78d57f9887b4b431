// Stage 19: the television. The remote from the cupboard switches it on, noise and all; watched
// for 8 s without a break (its page showing, the menu shut) a ghost crawls out of it, scares the
// boss and his coworker off and opens the door. The music stops while she is out and comes back
// with the clear or a bad end. The boss is bad end 1.
#pragma once

#include "stages/StageAction.h"

class Stage19Action : public StageAction {
    ENGINE_COMPONENT(Stage19Action)
public:
    static constexpr int CLEAR_IMAGE = 10;
    static constexpr int STAGE = 19;
    static constexpr int BOSS_END = 1;
    static constexpr int DOOR_END = 10;
    // The page of the television, and how long it must be watched there.
    static constexpr int TV_PAGE = 2;
    static constexpr float WATCH_SECONDS = 8.0f;
    // The television's name as the drop report gives it.
    static constexpr std::string_view TV = "Image_tv";

    // state
    bool isShelfOpened = false;
    bool hasRemocon = false; // set at the pop-up's OK
    bool isTVOn = false;
    float TVCount = 0.0f; // seconds watched without a break
    bool isAnimStarted = false;
    bool isDoorOpend = false;

    // scene objects
    ENGINE_FIELD(engine::ObjectHandle, item1);
    ENGINE_FIELD(engine::ObjectHandle, object_shelf);
    ENGINE_FIELD(engine::ObjectHandle, object_remocon); // hidden at start
    ENGINE_FIELD(engine::ObjectHandle, object_tv);
    ENGINE_FIELD(engine::ObjectHandle, object_sadako); // the ghost, hidden at start
    ENGINE_FIELD(engine::ObjectHandle, object_boss);
    ENGINE_FIELD(engine::ObjectHandle, object_boss2); // facing the worker, hidden at start
    ENGINE_FIELD(engine::ObjectHandle, object_hira);
    ENGINE_FIELD(engine::ObjectHandle, object_door);
    ENGINE_FIELD(engine::ObjectHandle, menuPanel);  // the in-stage menu's panel
    ENGINE_FIELD(engine::AnimationPlayer*, anim08); // the ghost's frames, switched off at start
    // pictures swapped in
    ENGINE_FIELD(engine::Sprite, image_shelf_open);
    ENGINE_FIELD(engine::Sprite, image_shelf_close);
    ENGINE_FIELD(engine::Sprite, image_tv1); // off
    ENGINE_FIELD(engine::Sprite, image_tv2); // on
    ENGINE_FIELD(engine::Sprite, image_door_open);
    ENGINE_FIELD(engine::Sprite, itemRemocon);

    // start-up
    void awake() override;
    // every frame until the ghost comes: the watching timer
    void update() override;

    // taps
    ENGINE_HANDLER(onTapShelf);
    ENGINE_HANDLER(onTapRemocon);
    ENGINE_HANDLER(onTapItemGetOk);
    ENGINE_HANDLER(onTapBoss);
    ENGINE_HANDLER(onTapDoor);
    // The door's bad end without the door, for a scene element to call.
    ENGINE_HANDLER(doGameOver10Wrap);

    // the drop: the remote on the television switches it
    void ItemUseAction(const ItemDrop& drop) override;

private:
    void onItemUseRemocon();

    engine::Sequence doAnim8();
    engine::Sequence doClear();
    engine::Sequence doGameOver1();
    engine::Sequence doGameOver10();
};
