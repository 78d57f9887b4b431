// Stage 9: a fake accident at the rope with ketchup brings the boss in and gets the worker out;
// the rope without ketchup is a real accident, and the door has the boss right behind it.
#pragma once

#include "engine/time/Sequence.h"
#include "stages/StageAction.h"

#include <string>

class Stage9Action : public StageAction {
    ENGINE_COMPONENT(Stage9Action)
public:
    static constexpr int CLEAR_IMAGE = 1;
    static constexpr int STAGE = 9;
    static constexpr int DOOR_END = 1;
    static constexpr int ROPE_END = 2;

    // state
    engine::Vec2 item1Pos;        // the slot ketchup's start position (local)
    bool isKeyDropToDoor = false; // never set here; the reset callback reads it

    // scene objects
    engine::ObjectHandle object_door;
    engine::ObjectHandle object_rope;
    engine::ObjectHandle object_item1;  // the ketchup in the room
    engine::ObjectHandle item1;         // the ketchup in the slot
    engine::ObjectHandle object_anim02; // the scene with ketchup
    engine::ObjectHandle object_anim03; // the scene without
    // pictures swapped in
    engine::Sprite image_door_open;
    engine::Sprite image_door_open_boss;
    engine::Sprite image_door_close;
    engine::Sprite image_rope0; // at rest
    engine::Sprite image_rope1; // the accident without ketchup
    engine::Sprite image_rope2; // the accident with ketchup

    static void describe(engine::TypeBuilder<Stage9Action>& t);

    // start-up
    void awake() override;

    // taps
    void onTapKetchap();
    void onTapItemGetOk();
    void onTapRope();
    void onTapDoor();

    // drop handler: the ketchup on the rope
    void ItemUseAction(const std::string& self, const std::string& target, const std::string& tag,
                       const std::string& targetTag);
    // reset callback
    void ResetItem1Pos();

protected:
    void registerHandlers(ActionManager& actions) override;

private:
    void onItemUse();

    // sequences
    // The two rope scenes run the same steps on their own animation, sound and ending.
    engine::Sequence ropeScene(std::string_view sound, engine::ObjectHandle animation, bool withKetchup);
    engine::Sequence anim02();
    engine::Sequence anim03();
    engine::Sequence doClear();
    engine::Sequence doGameOver2();
    engine::Sequence doGameOver1();
};
