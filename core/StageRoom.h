// The rooms of the stages that walk through several scenes: stage 10 ("stage10", then "stage10-1"
// to "stage10-3") and stage 20 ("stage20", then "stage20-1" to "stage20-6"). Each room is a scene of
// its own, so what one room hands on to the next (stage 10's pass count, stage 20's camera) lives in
// the store, and a retry in any room starts the stage over at its first room.
//
// Every room scene carries the StageRoom prefab (assets/scenes/prefabs/StageRoom.json): this
// component and a SceneFader whose veil covers the whole room, so a door leaves with
// SceneFader::Instance()->FadeOutToScene("stage10-1"). In the first room this component's start-up
// sets the stage's counters back to 0, however the room was entered (the select screen, the stage
// before, a retry), so a count left high by an earlier, aborted way through never matters.
#pragma once

#include "engine/scene/TypeRegistry.h"

#include <string>
#include <string_view>
#include <vector>

class StageRoom : public engine::Component {
    ENGINE_COMPONENT(StageRoom)
public:
    struct Stage {
        int number;
        std::string_view firstRoom;             // also the start of every further room's name
        std::vector<std::string_view> counters; // store keys the first room's start sets to 0
    };

    static void describe(engine::TypeBuilder<StageRoom>&) {}

    // The stage with rooms that a scene belongs to, or null.
    static const Stage* stageOf(std::string_view sceneName);
    // The scene a retry loads: the first room of a stage with rooms, else the scene itself.
    static std::string retrySceneOf(std::string_view sceneName);

    void awake() override;
};
