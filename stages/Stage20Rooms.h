// Stage 20's further rooms, "stage20-1" to "stage20-6", one script each: two hallways, the
// cupboard room with the camera and the gun, the room of two doors, the boss's room behind the
// wrong one, and the couple at the last door who must be photographed before it opens.
//
// Each room is a scene of its own that starts afresh; the camera travels through the store
// (ST20_HAS_CAMERA), written by the cupboard room and read by the three rooms after it.
#pragma once

#include "stages/StageAction.h"

namespace stage20 {
constexpr int STAGE = 20;
}

// The hallways: the door opens on a first tap and leads on at the next.
class Stage20Hallway : public StageAction {
    ENGINE_FIELDS_OF(Stage20Hallway)
public:
    bool isDoorOpened = false;

    ENGINE_FIELD(engine::ObjectHandle, object_door);
    ENGINE_FIELD(engine::Sprite, image_door_open);

    template <class T> static void describe(engine::TypeBuilder<T>& t) {
        StageAction::describe(t);
        t.template declared<Stage20Hallway>();
    }

    ENGINE_HANDLER(onTapDoor);

protected:
    // The second tap on the open door.
    virtual void leave() = 0;
};

class Stage20SubAction1 : public Stage20Hallway {
    ENGINE_COMPONENT(Stage20SubAction1)
    // The banner goes here, before the rooms that follow.
    void leave() override;
};

class Stage20SubAction2 : public Stage20Hallway {
    ENGINE_COMPONENT(Stage20SubAction2)
    void leave() override;
};

// The cupboard room: the left shelf holds the camera, the right one a gun that is a bad end.
class Stage20SubAction3 : public StageAction {
    ENGINE_COMPONENT(Stage20SubAction3)
public:
    static constexpr int GUN_END = 5;
    static constexpr double GUN_END_SECONDS = 0.5;

    // state
    bool isLeftShelfOpened = false;
    bool isRightShelfOpened = false;
    bool hasItemCamera = false;
    bool hasItemGun = false;
    bool isDoorOpend = false;

    // scene objects and pictures
    ENGINE_FIELD(engine::ObjectHandle, object_door);
    ENGINE_FIELD(engine::ObjectHandle, object_shelf_left);
    ENGINE_FIELD(engine::ObjectHandle, object_shelf_right);
    ENGINE_FIELD(engine::ObjectHandle, object_camera); // hidden at start, in the closed left shelf
    ENGINE_FIELD(engine::ObjectHandle, object_gun);    // hidden at start, in the closed right shelf
    ENGINE_FIELD(engine::ObjectHandle, item1);
    ENGINE_FIELD(engine::ObjectHandle, item2);
    ENGINE_FIELD(engine::Sprite, image_door_open);
    ENGINE_FIELD(engine::Sprite, image_shelf_open); // both shelves
    ENGINE_FIELD(engine::Sprite, image_shelf_close);
    ENGINE_FIELD(engine::Sprite, itemCamera);
    ENGINE_FIELD(engine::Sprite, itemGun);

    void awake() override;

    // taps
    ENGINE_HANDLER(onTapLeftShelf);
    ENGINE_HANDLER(onTapCamera);
    ENGINE_HANDLER(onTapRightShelf);
    ENGINE_HANDLER(onTapGun);
    ENGINE_HANDLER(onTapItemGetOk);
    ENGINE_HANDLER(onTapDoor);

private:
    // Opens or closes a shelf; what lies in it shows only while it is open and not yet taken.
    void toggleShelf(bool& isOpened, const engine::ObjectHandle& shelf, const engine::ObjectHandle& content,
                     bool taken);
};

// The rooms after the cupboard room show the camera in the slot when it was taken there.
class Stage20CameraRoom : public StageAction {
    ENGINE_FIELDS_OF(Stage20CameraRoom)
public:
    ENGINE_FIELD(engine::ObjectHandle, item1);
    ENGINE_FIELD(engine::Sprite, itemCamera);

    template <class T> static void describe(engine::TypeBuilder<T>& t) {
        StageAction::describe(t);
        t.template declared<Stage20CameraRoom>();
    }

    void awake() override;
};

// Two doors: the right one leads on to the couple, the left one to the boss.
class Stage20SubAction4 : public Stage20CameraRoom {
    ENGINE_COMPONENT(Stage20SubAction4)
public:
    bool isLeftDoorOpend = false;
    bool isRightDoorOpend = false;

    ENGINE_FIELD(engine::ObjectHandle, object_door_left);
    ENGINE_FIELD(engine::ObjectHandle, object_door_right);
    ENGINE_FIELD(engine::Sprite, image_door_open); // both doors

    ENGINE_HANDLER(onTapLeftDoor);
    ENGINE_HANDLER(onTapRightDoor);
};

// The boss's room: entering it is the bad end.
class Stage20SubAction5 : public Stage20CameraRoom {
    ENGINE_COMPONENT(Stage20SubAction5)
public:
    static constexpr int BOSS_END = 1;

    void start() override;

private:
    engine::Sequence showNG();
    engine::Sequence doGameOver1();
};

// The couple at the last door: tapping them is a bad end; a photo sends them off blushing and
// unlocks the door.
class Stage20SubAction6 : public Stage20CameraRoom {
    ENGINE_COMPONENT(Stage20SubAction6)
public:
    static constexpr int COUPLE_END = 11;
    static constexpr int CLEAR_IMAGE = 1;

    // state
    bool isCameraUsed = false;
    bool isDoorOpened = false;

    // scene objects and pictures
    ENGINE_FIELD(engine::ObjectHandle, object_door);
    ENGINE_FIELD(engine::ObjectHandle, object_man1); // the couple as first seen
    ENGINE_FIELD(engine::ObjectHandle, object_woman1);
    ENGINE_FIELD(engine::ObjectHandle, object_man2); // after the photo; hidden at start
    ENGINE_FIELD(engine::ObjectHandle, object_woman2);
    ENGINE_FIELD(engine::Sprite, image_door_open);

    // taps
    ENGINE_HANDLER(onTapMan);
    ENGINE_HANDLER(onTapWoman);
    ENGINE_HANDLER(onTapDoor);

    // the drop: the camera on "Image_man" or "Image_woman"
    void ItemUseAction(const ItemDrop& drop) override;

private:
    void onTapCouple();
    void onItemUseCamera();
    engine::Sequence cameraUseAction();
};
