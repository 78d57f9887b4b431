// A stand-in ad service for the engine's own playscripts and tests: loads succeed at once while
// there is fill, shows are instant, and a full-screen ad is closed by its "player" after
// FULL_SCREEN_SECONDS (a rewarded video grants its reward first). Events are queued and
// delivered in update(), on the main loop, as a mediation service delivers them.
#pragma once

#include "engine/playscript/PlayscriptGame.h"

#include <set>
#include <vector>

namespace engine {

class FakeAdService final : public ScriptableAdService {
public:
    static constexpr double FULL_SCREEN_SECONDS = 1.0;

    void initialize(const std::string& sdkKey, std::function<void()> onInitialized) override;
    void setEvents(AdEvents events) override { events_ = std::move(events); }
    void load(AdKind kind, const std::string& unitId) override;
    bool isReady(AdKind kind) const override { return loaded_.contains(kind); }
    void show(AdKind kind, const std::string& unitId) override;
    void hide(AdKind kind) override;
    bool isShowing(AdKind kind) const override { return showing_.contains(kind); }
    void update(double seconds) override;

    void setFillAvailable(bool available) override { fill_ = available; }
    void reset() override;

private:
    void post(std::function<void()> event) { pending_.push_back(std::move(event)); }

    AdEvents events_;
    bool fill_ = true;
    std::set<AdKind> loaded_;
    std::set<AdKind> showing_;
    double fullScreenLeft_ = 0; // seconds until the full-screen ad on show closes
    std::vector<std::function<void()>> pending_;
};

} // namespace engine
