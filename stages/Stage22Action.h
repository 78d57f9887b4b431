// Stage 22: the giant turnip. The grandchild (lured with candy), the dog, the cat and the rat (lured
// with cheese once the cat has gone) join the line from the biggest to the smallest; the turnip then
// comes out over the key to the door. A puller out of order, or the second locker, ends it.
#pragma once

#include "stages/StageAction.h"

class Stage22Action : public StageAction {
    ENGINE_COMPONENT(Stage22Action)
public:
    static constexpr double PULL_SECONDS = 4.0;
    static constexpr double BOOO_DELAY = 0.5;
    static constexpr double BOOO_TO_PANEL_SECONDS = 0.2;
    static constexpr double LOCKER_BOSS_SECONDS = 1.0;
    static constexpr double CLEAR_DELAY = 0.1;
    static constexpr int CLEAR_IMAGE = 11;
    static constexpr int STAGE = 22;
    static constexpr int BOSS_END = 1;
    static constexpr int LINE_END = 12;

    // state
    bool isLockerOpened = false;
    bool hasCandy = false;
    bool isSetMago = false;
    bool isSetDog = false;
    bool isSetCat = false;
    bool isKeyDropToDoor = false;

    // scene objects
    ENGINE_FIELD(engine::ObjectHandle, object_locker1);
    ENGINE_FIELD(engine::ObjectHandle, object_candy);
    ENGINE_FIELD(engine::ObjectHandle, object_locker2);
    ENGINE_FIELD(engine::ObjectHandle, object_mago); // the child, "Image_boy"
    ENGINE_FIELD(engine::ObjectHandle, object_dog2);
    ENGINE_FIELD(engine::ObjectHandle, object_cat2);
    ENGINE_FIELD(engine::ObjectHandle, object_cheese1);
    ENGINE_FIELD(engine::ObjectHandle, object_rat2);
    ENGINE_FIELD(engine::ObjectHandle, object_key); // shows with object_finished
    ENGINE_FIELD(engine::ObjectHandle, object_door);
    // the line, each puller in its place
    ENGINE_FIELD(engine::ObjectHandle, object_mago3);
    ENGINE_FIELD(engine::ObjectHandle, object_dog3);
    ENGINE_FIELD(engine::ObjectHandle, object_cat3);
    ENGINE_FIELD(engine::ObjectHandle, object_rat3);
    ENGINE_FIELD(engine::AnimationPlayer*, anim09); // the pull
    ENGINE_FIELD(engine::ObjectHandle, object_finished);
    ENGINE_FIELD(engine::ObjectHandle, item1);
    ENGINE_FIELD(engine::ObjectHandle, item2);
    ENGINE_FIELD(engine::ObjectHandle, item3);
    ENGINE_FIELD(engine::ObjectHandle, item4);
    // pictures swapped in
    ENGINE_FIELD(engine::Sprite, image_locker_open);
    ENGINE_FIELD(engine::Sprite, image_locker_close);
    ENGINE_FIELD(engine::Sprite, image_locker_boss);
    ENGINE_FIELD(engine::Sprite, image_door_open);
    ENGINE_FIELD(engine::Sprite, itemCheese);
    ENGINE_FIELD(engine::Sprite, itemCandy);
    ENGINE_FIELD(engine::Sprite, itemMago);
    ENGINE_FIELD(engine::Sprite, itemDog);
    ENGINE_FIELD(engine::Sprite, itemCat);
    ENGINE_FIELD(engine::Sprite, itemRat);
    ENGINE_FIELD(engine::Sprite, itemKey);

    // start-up
    void awake() override;

    // taps
    ENGINE_HANDLER(onTapLocker1);
    ENGINE_HANDLER(onTapLocker2);
    ENGINE_HANDLER(onTapCandy);
    ENGINE_HANDLER(onTapDog);
    ENGINE_HANDLER(onTapCat);
    ENGINE_HANDLER(onTapCheese);
    ENGINE_HANDLER(onTapRat);
    ENGINE_HANDLER(onTapKey);
    ENGINE_HANDLER(onTapItemGetOk);
    ENGINE_HANDLER(onTapDoor);

    // the drop, told apart by the dragged item's tag
    void ItemUseAction(const ItemDrop& drop) override;

private:
    void onItemUseCandy();
    void onItemUseCheese();
    void onItemUseKey();
    // The line of pullers: the right one takes its place, a wrong one stands in the first gap.
    void checkAndUseItems(const std::string& tag);
    void place(const std::string& tag, bool& isSet, const engine::ObjectHandle& puller);
    void placeWrong(const std::string& tag, const engine::ObjectHandle& puller);
    const engine::ObjectHandle& firstEmptyPlace() const;
    engine::Sequence startAnim9();
    engine::Sequence doGameOver12();
};
