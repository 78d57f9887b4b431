// The ad service of builds without a mediation SDK: it serves the maker's own promotions (the
// sibling apps of the deployment settings) as house ads, drawn as engine objects on a canvas above
// every scene. Like a mediation service, loading takes a moment and can fail (no fill, offline),
// full-screen ads are used up by showing them, and events arrive on the main loop in the order:
// loaded | load failed; displayed, impression, clicked…, reward received (a watched video), hidden.
//
// Views: a banner at the top centre, a medium rectangle at the bottom centre, an interstitial the
// player may close after a few seconds, and a rewarded video with a countdown to its reward that
// may be closed at any time (closed early, it gives no reward event).
#pragma once

#include "engine/playscript/PlayscriptGame.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Owner.h"

#include <array>
#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

class HouseAdService final : public engine::ScriptableAdService {
public:
    struct Options {
        std::uint32_t seed = 1;
        double noFillRate = 0.0; // share of loads that find no ad, besides those of no fill or no network
    };

    static constexpr double LOAD_SECONDS_MIN = 0.5;
    static constexpr double LOAD_SECONDS_MAX = 1.5;
    // Banners and rectangles retry a failed load by themselves, as ad views do.
    static constexpr double VIEW_RETRY_SECONDS = 3.0;
    static constexpr double INTERSTITIAL_CLOSABLE_AFTER = 5.0;
    static constexpr double REWARDED_VIDEO_SECONDS = 15.0;
    // Above the game's own canvases, under the offline cover alone (sortingOrder 40000), which
    // keeps every tap off the screen, ads included, while the device is offline.
    static constexpr int SORTING_ORDER = 30000;
    static constexpr std::string_view ROOT_NAME = "HouseAds";
    // What the views' buttons are called, for playscripts: @HouseAd.onTapClose, @HouseAd.onTapAd.
    static constexpr std::string_view CLOSE_HANDLER = "HouseAd.onTapClose";
    static constexpr std::string_view CLICK_HANDLER = "HouseAd.onTapAd";

    HouseAdService();
    explicit HouseAdService(Options options);

    void initialize(const std::string& sdkKey, std::function<void()> onInitialized) override;
    void setEvents(engine::AdEvents events) override { events_ = std::move(events); }
    void load(engine::AdKind kind, const std::string& unitId) override;
    // A full-screen ad plays from the network: offline, none is ready.
    bool isReady(engine::AdKind kind) const override;
    void show(engine::AdKind kind, const std::string& unitId) override;
    void hide(engine::AdKind kind) override;
    bool isShowing(engine::AdKind kind) const override;
    void update(double seconds) override;
    // While a full-screen ad counts down on screen, or events wait for the next frame.
    bool isCountingDown() const override;

    void setFillAvailable(bool available) override { fill_ = available; }
    void reset() override;

    // The view on screen of a kind, or null.
    engine::GameObject* view(engine::AdKind kind) const;
    // Whether the full-screen ad on screen may be closed now.
    bool isClosable(engine::AdKind kind) const;

private:
    enum class State { Empty, Loading, Ready };
    struct Slot {
        State state = State::Empty;
        int creative = -1;   // Ready or shown: the sibling app it promotes, -1 for none
        bool wanted = false; // banner and rectangle: the game asked for it
        bool impressed = false;
        engine::ObjectHandle view;
        double shownFor = 0;   // full-screen: seconds on screen
        bool rewarded = false; // rewarded: watched to the end
    };

    Slot& slot(engine::AdKind kind) { return slots_[static_cast<size_t>(kind)]; }
    const Slot& slot(engine::AdKind kind) const { return slots_[static_cast<size_t>(kind)]; }
    void post(std::function<void()> event) { pending_.push_back(std::move(event)); }
    void postEvent(std::function<void(engine::AdKind)> engine::AdEvents::*event, engine::AdKind kind);
    void startLoad(engine::AdKind kind);
    void finishLoad(engine::AdKind kind);
    void display(engine::AdKind kind);
    void close(engine::AdKind kind);
    void click(engine::AdKind kind);
    void step(engine::AdKind kind, double seconds);
    // Runs `call` after `seconds` of game time; the clock keeps running meanwhile, as for any wait.
    void after(double seconds, std::function<void()> call);
    engine::GameObject* root();
    engine::GameObject& buildView(engine::AdKind kind, int creative);
    void refreshFullScreen(engine::AdKind kind);

    Options options_;
    // Owns the service's waits on the engine's clock (loading, retries); a reset lets them go.
    engine::Lifetime lifetime_ = engine::makeLifetime();
    std::mt19937 random_;
    engine::AdEvents events_;
    bool fill_ = true;
    std::array<Slot, 4> slots_;
    int nextCreative_ = 0;
    engine::ObjectHandle root_;
    std::vector<std::function<void()>> pending_;
};
