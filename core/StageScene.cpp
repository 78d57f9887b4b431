#include "core/StageScene.h"

#include "text/Const.h"

#include <charconv>

std::string sceneOfStage(int stage) {
    return stage == Const::STAGE_SP ? std::string(Const::SCENE_SP)
                                    : std::string(Const::SCENE_STAGE) + std::to_string(stage);
}

std::optional<int> stageOfScene(std::string_view scene) {
    if (scene == Const::SCENE_SP) return Const::STAGE_SP;
    if (!scene.starts_with(Const::SCENE_STAGE)) return std::nullopt;
    const std::string_view rest = scene.substr(Const::SCENE_STAGE.size());
    if (rest.empty() || rest.front() < '0' || rest.front() > '9') return std::nullopt;
    int stage = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), stage);
    if (error != std::errc()) return std::nullopt;
    if (end != rest.data() + rest.size() && *end != '-') return std::nullopt;
    return stage;
}
