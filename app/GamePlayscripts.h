// How playscripts and the monkey launch and observe this game.
#pragma once

#include "ads/HouseAdService.h"
#include "engine/playscript/Monkey.h"

class GamePlayscripts final : public engine::MonkeyGame {
public:
    bool launch(engine::Engine& engine) override;
    bool launchInto(engine::Engine& engine, const std::string& scene) override;
    std::string currentMusic() const override;
    std::string soundKey(const std::string& assetPath) const override;
    engine::ScriptableAdService& adService() override { return ads_; }
    std::vector<std::pair<std::string, int>> progressAt(int reached) const override;
    int maxProgress() const override;
    std::string homeScene() const override;
    std::vector<std::string> wayHomeHandlers() const override;

private:
    // the game's own ad views, with a fixed seed so a script runs the same every time; fill is the
    // script's to decide
    HouseAdService ads_;
};
