// Stage 18: the straw doll. The female coworker copies each of its four poses; in the fourth, seen
// from her page, she performs an exorcism that makes the boss and his coworker vanish, and the rope
// the worker starts with takes him out of the open window. Before that the rope, the door and the
// boss all end in bad end 1.
#pragma once

#include "stages/StageAction.h"

#include <vector>

class Stage18Action : public StageAction {
    ENGINE_COMPONENT(Stage18Action)
public:
    static constexpr int CLEAR_IMAGE = 9;
    static constexpr int STAGE = 18;
    static constexpr int BOSS_END = 1;
    static constexpr int DOOR_END = 10;
    // The page the coworker stands on: the exorcism starts only once it shows.
    static constexpr int WOMAN_PAGE = 1;
    // The window's name as the drop report gives it.
    static constexpr std::string_view WINDOW = "Image_window";

    enum DOLL_STATE { STATE1 = 0, STATE2 = 1, STATE3 = 2, STATE4 = 3 };
    static constexpr int POSE_COUNT = 4;

    // state
    DOLL_STATE dollState = STATE1;
    bool isExorcistMode = false; // set once, never cleared
    bool isWindowOpened = false;
    bool isShelfOpened = false;

    // scene objects
    ENGINE_FIELD(engine::ObjectHandle, item1);
    ENGINE_FIELD(engine::ObjectHandle, object_doll);
    ENGINE_FIELD(engine::ObjectHandle, object_woman);
    ENGINE_FIELD(engine::ObjectHandle, object_boss);
    ENGINE_FIELD(engine::ObjectHandle, object_bossBack); // hidden at start
    ENGINE_FIELD(engine::ObjectHandle, object_hira);
    ENGINE_FIELD(engine::ObjectHandle, object_window);
    ENGINE_FIELD(engine::ObjectHandle, object_shelf);
    ENGINE_FIELD(engine::ObjectHandle, object_door);
    ENGINE_FIELD(engine::AnimationPlayer*, anim07); // the exorcism, switched off at start
    // the poses, by DOLL_STATE; the scene shows STATE1's at start
    ENGINE_FIELD(std::vector<engine::Sprite>, imagesDoll);
    ENGINE_FIELD(std::vector<engine::Sprite>, imagesWoman);
    // pictures swapped in
    ENGINE_FIELD(engine::Sprite, imageWindowOpen);
    ENGINE_FIELD(engine::Sprite, imageWindowClose);
    ENGINE_FIELD(engine::Sprite, imageShelfOpen);
    ENGINE_FIELD(engine::Sprite, imageShelfClose);
    ENGINE_FIELD(engine::Sprite, imageDoorOpenBoss1);
    ENGINE_FIELD(engine::Sprite, imageDoorOpenBoss2);
    ENGINE_FIELD(engine::Sprite, itemRope);

    // start-up: the rope is in the slot from the start
    void awake() override;
    // every frame: the exorcism may start
    void update() override;

    // taps
    ENGINE_HANDLER(onTapDoll);
    ENGINE_HANDLER(onTapWindow);
    ENGINE_HANDLER(onTapShelf);
    ENGINE_HANDLER(onTapBoss);
    ENGINE_HANDLER(onTapDoor);
    ENGINE_HANDLER(onTapItemGetOk);
    // The door's bad end without the door, for a scene element to call.
    ENGINE_HANDLER(doGameOver10Wrap);

    // the drop: the rope on the open window
    void ItemUseAction(const ItemDrop& drop) override;

private:
    void checkStartAnim07();
    void onItemUseRope();

    engine::Sequence doAnim07();
    engine::Sequence onOpenDoor();
    engine::Sequence doGameOverRope();
};
