// How playscripts launch and observe this game.
#pragma once

#include "ads/HouseAdService.h"
#include "engine/playscript/PlayscriptGame.h"

class GamePlayscripts final : public engine::PlayscriptGame {
public:
    bool launch(engine::Engine& engine) override;
    bool launchInto(engine::Engine& engine, const std::string& scene) override;
    std::string currentMusic() const override;
    std::string soundKey(const std::string& assetPath) const override;
    engine::ScriptableAdService& adService() override { return ads_; }

private:
    // the game's own ad views, with a fixed seed so a script runs the same every time; fill is the
    // script's to decide
    HouseAdService ads_;
};
