// Stage 24: the eye chart. The turn-around symbol turns the four figures and the two teddy bears
// (found behind the left locker and in the right one) one step at a time; once all six face the
// way the chart's gaps show, the chart changes and the door appears. The boss is a trap.
#pragma once

#include "stages/StageAction.h"

class Stage24Action : public StageAction {
    ENGINE_COMPONENT(Stage24Action)
public:
    enum DIRECTION { FRONT = 0, LEFT = 1, BACK = 2, RIGHT = 3 };
    using Pictures = std::vector<engine::Sprite>; // four, by direction
    static constexpr double BOSS_END_DELAY = 0.1;
    static constexpr double CLEAR_DELAY = 0.1;
    static constexpr int CLEAR_IMAGE = 1;
    static constexpr int STAGE = 24;
    static constexpr int BOSS_END = 1;
    static constexpr int LOCKER_LEFT_STEPS = 2;

    // state
    DIRECTION HiraDirection = FRONT;
    DIRECTION BossDirection = FRONT;
    DIRECTION RoboDirection = FRONT;
    DIRECTION KakashiDirection = FRONT;
    DIRECTION LeftBearDirection = FRONT;
    DIRECTION RightBearDirection = FRONT;
    bool isDirectionCompleted = false;
    int LockerLTapCount = 0;
    bool isLockerROpened = false;
    bool hasBearInLocker = false;
    bool isDoorOpened = false;
    bool isTappedBearInLocker = false; // the pop-up showing is the right locker's bear

    // scene objects
    ENGINE_FIELD(engine::ObjectHandle, object_hira);
    ENGINE_FIELD(engine::ObjectHandle, object_boss);
    ENGINE_FIELD(engine::ObjectHandle, object_robot);
    ENGINE_FIELD(engine::ObjectHandle, object_kakashi);
    ENGINE_FIELD(engine::ObjectHandle, object_siryokuhyou);  // the chart
    ENGINE_FIELD(engine::ObjectHandle, object_siryokuhyou2); // the changed chart
    ENGINE_FIELD(engine::ObjectHandle, object_door);
    ENGINE_FIELD(engine::ObjectHandle, object_icon);
    ENGINE_FIELD(engine::ObjectHandle, object_locker_left);
    ENGINE_FIELD(engine::ObjectHandle, object_locker_left2);
    ENGINE_FIELD(engine::ObjectHandle, object_locker_left3);
    ENGINE_FIELD(engine::ObjectHandle, object_bear_incrack);
    ENGINE_FIELD(engine::ObjectHandle, object_locker_right);
    ENGINE_FIELD(engine::ObjectHandle, object_bear_inlocker);
    ENGINE_FIELD(engine::ObjectHandle, item1);
    ENGINE_FIELD(engine::ObjectHandle, item2);
    ENGINE_FIELD(engine::ObjectHandle, item3);
    // pictures swapped in
    ENGINE_FIELD(Pictures, imagesHira);
    ENGINE_FIELD(Pictures, imagesBoss);
    ENGINE_FIELD(Pictures, imagesRobo);
    ENGINE_FIELD(Pictures, imagesKakasi);
    ENGINE_FIELD(Pictures, imagesBear);
    ENGINE_FIELD(engine::Sprite, image_locker_open);
    ENGINE_FIELD(engine::Sprite, image_locker_close);
    ENGINE_FIELD(engine::Sprite, image_door_open);
    ENGINE_FIELD(engine::Sprite, itemIcon);
    ENGINE_FIELD(engine::Sprite, itemBear);

    // start-up
    void awake() override;
    // The six directions, checked every frame.
    void update() override;

    // taps
    ENGINE_HANDLER(onTapIcon);
    ENGINE_HANDLER(onTapLockerLeft);
    ENGINE_HANDLER(onTapLockerRight);
    ENGINE_HANDLER(onTapBearinCrack);
    ENGINE_HANDLER(onTapBearinLocker);
    ENGINE_HANDLER(onTapItemGetOk);
    ENGINE_HANDLER(onTapBoss);
    ENGINE_HANDLER(onTapDoor);

    // the drop: only the symbol turns, a figure by its name, a bear by its slot's tag
    void ItemUseAction(const ItemDrop& drop) override;

    // One step round: front, left, back, right, front.
    static DIRECTION turned(DIRECTION direction);

private:
    // The direction one step on, and the object shows its picture for it.
    static void rotate(DIRECTION& direction, engine::GameObject& object, const Pictures& pictures,
                       std::string_view sound);
    void checkDirections();
    // The bear just tapped: the second one if the first is already in the slots.
    void takeBear(const engine::ObjectHandle& bear, bool fromLocker);
    engine::Sequence doGameOver1();
};
