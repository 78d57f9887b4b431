// Stage numbers and the names of their scenes: "stage7" for stage 7, with its rooms "stage10-2",
// and "sp" for the special stage (25).
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The scene a stage's title leads to: "stageN", or "sp" for 25.
std::string sceneOfStage(int stage);
// The stage a scene belongs to: N for "stageN" and its rooms "stageN-k", 25 for "sp", none else.
std::optional<int> stageOfScene(std::string_view scene);
