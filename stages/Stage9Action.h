// Stage 9: a fake accident at the rope with ketchup brings the boss in and gets the worker out;
// the rope without ketchup is a real accident, and the door has the boss right behind it.
#pragma once

#include "stages/StageAction.h"

class Stage9Action : public StageAction {
    ENGINE_COMPONENT(Stage9Action)
public:
    static constexpr int CLEAR_IMAGE = 1;
    static constexpr int STAGE = 9;
    static constexpr int DOOR_END = 1;
    static constexpr int ROPE_END = 2;

    // scene objects
    ENGINE_FIELD(engine::ObjectHandle, object_door);
    ENGINE_FIELD(engine::ObjectHandle, object_rope);
    ENGINE_FIELD(engine::ObjectHandle, object_item1);  // the ketchup in the room
    ENGINE_FIELD(engine::ObjectHandle, item1);         // the ketchup in the slot
    ENGINE_FIELD(engine::ObjectHandle, object_anim02); // the scene with ketchup
    ENGINE_FIELD(engine::ObjectHandle, object_anim03); // the scene without
    // pictures swapped in
    ENGINE_FIELD(engine::Sprite, image_door_open);
    ENGINE_FIELD(engine::Sprite, image_door_open_boss);
    ENGINE_FIELD(engine::Sprite, image_door_close);
    ENGINE_FIELD(engine::Sprite, image_rope0); // at rest
    ENGINE_FIELD(engine::Sprite, image_rope1); // the accident without ketchup
    ENGINE_FIELD(engine::Sprite, image_rope2); // the accident with ketchup

    // start-up
    void awake() override;

    // taps
    ENGINE_HANDLER(onTapKetchap);
    ENGINE_HANDLER(onTapItemGetOk);
    ENGINE_HANDLER(onTapRope);
    ENGINE_HANDLER(onTapDoor);

    // the drop: the ketchup on the rope
    void ItemUseAction(const ItemDrop& drop) override;

private:
    void onItemUse();

    // sequences
    // The two rope scenes run the same steps on their own sound, animation and ending.
    engine::Sequence ropeScene(std::string_view sound, engine::ObjectHandle animation, bool withKetchup);
    engine::Sequence anim02();
    engine::Sequence anim03();
    void doClear();
    void doGameOver2();
    engine::Sequence doGameOver1();
};
