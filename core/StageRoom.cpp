#include "core/StageRoom.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "text/Const.h"

#include <array>

namespace {

// Stage 20's camera needs no reset: room 3, the only way on to the rooms that read it, rewrites it.
const std::array<StageRoom::Stage, 2> STAGES{{
    {10, "stage10", {Const::KEY_ST10_LOOP_COUNT}},
    {20, "stage20", {}},
}};

} // namespace

const StageRoom::Stage* StageRoom::stageOf(std::string_view sceneName) {
    for (const Stage& stage : STAGES)
        if (sceneName.find(stage.firstRoom) != std::string_view::npos) return &stage;
    return nullptr;
}

std::string StageRoom::retrySceneOf(std::string_view sceneName) {
    const Stage* stage = stageOf(sceneName);
    return std::string(stage ? stage->firstRoom : sceneName);
}

void StageRoom::awake() {
    const engine::Scene* scene = gameObject().scene();
    const Stage* stage = scene ? stageOf(scene->name()) : nullptr;
    if (!stage || scene->name() != stage->firstRoom) return;
    engine::KeyValueStore& store = engine::Engine::current().store();
    for (std::string_view counter : stage->counters)
        store.setInt(counter, 0);
}

ENGINE_REGISTER_COMPONENT(StageRoom)
