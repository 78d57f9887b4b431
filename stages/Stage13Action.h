// Stage 13: hidden in a spare cardboard box beside today's shipment, the worker is carried out
// by the courier. The second shipment box holds the boss; the loading door never opens from
// inside.
#pragma once

#include "stages/StageAction.h"

class Stage13Action : public StageAction {
    ENGINE_COMPONENT(Stage13Action)
public:
    static constexpr int CLEAR_IMAGE = 6;
    static constexpr int STAGE = 13;
    static constexpr int BOSS_IN_BOX_END = 8;

    // scene objects
    ENGINE_FIELD(engine::ObjectHandle, object_itemCardboard);    // the spare box on the floor
    ENGINE_FIELD(engine::ObjectHandle, object_cardboard);        // the shipment
    ENGINE_FIELD(engine::ObjectHandle, object_cardboard2);       // the second shipment box
    ENGINE_FIELD(engine::ObjectHandle, object_cardboard1_after); // the worker hidden in the spare box
    ENGINE_FIELD(engine::ObjectHandle, object_anim4);            // the courier; his frames play once shown
    ENGINE_FIELD(engine::ObjectHandle, object_door);
    ENGINE_FIELD(engine::ObjectHandle, item1);
    // pictures swapped in
    ENGINE_FIELD(engine::Sprite, image_cardboard2); // opened, the boss springing out
    ENGINE_FIELD(engine::Sprite, image_door_open);
    ENGINE_FIELD(engine::Sprite, image_door_close);

    // start-up
    void awake() override;

    // taps
    ENGINE_HANDLER(onTapCardboard);
    ENGINE_HANDLER(onTapItemGetOk);
    ENGINE_HANDLER(onTapBox1);
    ENGINE_HANDLER(onTapDoor);

    // the drop: the spare box onto its place by the shipment
    void ItemUseAction(const ItemDrop& drop) override;

private:
    engine::Sequence anim4();
    engine::Sequence hide();
    engine::Sequence doGameOver6();
};
