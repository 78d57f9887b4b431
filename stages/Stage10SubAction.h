// Stage 10's further rooms: "stage10-1", the corridor passed again and again; "stage10-2", the
// room with the right and the wrong door; and "stage10-3", the boss's office behind the wrong
// one, which ends the stage by itself. Every door opens on a first tap and leads on at the next.
#pragma once

#include "stages/StageAction.h"

class Stage10SubAction : public StageAction {
    ENGINE_COMPONENT(Stage10SubAction)
public:
    static constexpr std::string_view LOOP_ROOM = "stage10-1";
    static constexpr std::string_view TWO_DOOR_ROOM = "stage10-2";
    static constexpr std::string_view BAD_ROOM = "stage10-3";
    // The corridor's door leads back into the corridor until the count passes this.
    static constexpr int LOOP_PASSES = 3;
    static constexpr int CLEAR_IMAGE = 1;
    static constexpr int STAGE = 10;
    static constexpr int BOSS_END = 1;

    // state
    bool isDoorOpend = false;
    bool isOKDoorOpened = false;
    bool isNGDoorOpened = false;

    // scene objects: each room has the doors its taps use, the boss's office none
    ENGINE_OPTIONAL_FIELD(engine::ObjectHandle, object_door, {});
    ENGINE_OPTIONAL_FIELD(engine::ObjectHandle, object_door_ok, {});
    ENGINE_OPTIONAL_FIELD(engine::ObjectHandle, object_door_ng, {});
    ENGINE_OPTIONAL_FIELD(engine::Sprite, image_door_open, {});

    // start-up
    void awake() override;
    // the boss's office, before its first frame
    void start() override;

    // taps
    ENGINE_HANDLER(onTapDoor);
    ENGINE_HANDLER(onTapDoorOK);
    ENGINE_HANDLER(onTapDoorNG);

private:
    engine::Sequence showNG();
};
