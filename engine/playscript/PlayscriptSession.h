// One playscript file's run, line by line: the platform fakes, the engine of the current launch and
// what the checks remember between lines. The runner feeds it a file's commands; the monkey feeds it
// the commands it makes up. Timing of each command is in PlayscriptRunner.h.
#pragma once

#include "engine/Engine.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/FakePlatform.h"
#include "engine/playscript/PlayscriptParser.h"
#include "engine/playscript/PlayscriptRunner.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class InputSystem;

class PlayscriptSession {
public:
    PlayscriptSession(const PlayscriptOptions& options, PlayscriptGame& game, std::filesystem::path dataDir);
    ~PlayscriptSession();
    PlayscriptSession(const PlayscriptSession&) = delete;
    PlayscriptSession& operator=(const PlayscriptSession&) = delete;

    // Runs one line; the failure of a check, a tap or a launch, or nothing.
    std::optional<Failure> run(const Command& command);

    // The engine of the current launch; null before the first `start`.
    Engine* engine() { return engine_.get(); }
    // The longest one frame took to compute since the last clearSlowestFrame(), in wall-clock time.
    std::chrono::duration<double> slowestFrame() const { return slowestFrame_; }
    void clearSlowestFrame() { slowestFrame_ = {}; }

private:
    using Result = std::optional<Failure>;

    // ---- the frame ----
    void frames(int count);
    void pumpWindow();
    InputSystem& input() { return engine_->input(); }
    SceneManager& scenes() { return engine_->scenes(); }
    Vec2 toScreen(Vec2 canvas) const;

    // ---- launching ----
    Result start(const Command& command);

    // ---- acting ----
    // The one object a selector picks, shown on screen, and the centre of its visible part.
    Result shownTarget(const Selector& selector, GameObject*& object, Vec2& centre);
    // Whether a finger at `at` reaches `object` (the hit graphic is it or inside it).
    Result reaches(const Selector& selector, GameObject& object, Vec2 at, bool asTap);
    Result noFingerHeld();
    Result tap(const Command& command, bool blocked);
    Result drag(const Command& command);
    Result press(const Command& command);
    Result release(const Command& command);
    // The finger's own moves, wherever they land: a tap, a drag along a line, a press held a while.
    void tapAt(Vec2 at);
    void dragAlong(Vec2 from, Vec2 to);
    void holdAt(Vec2 at, double seconds);
    void swipeAcross(const Rect& area, std::string_view direction);
    Result seek(const Command& command);

    // ---- checking ----
    Result expectShown(const Command& command, bool shown);
    Result expectGone(const Command& command);
    Result expectText(const Command& command);
    Result expectField(const Command& command);
    Result expectSound(const Command& command, bool played);
    Result expectPicture(const Command& command);
    Result expectEvent(const Command& command);
    Result expectOpened(const Command& command);
    Result expectShared(const Command& command);
    Result screenshot(const Command& command);

    // Events reach the fake (for `expect event`) and the data folder's file, as the game writes it.
    struct BothAnalytics final : Analytics {
        std::array<Analytics*, 2> to{};
        void sendEvent(const std::string& name, const nlohmann::json& fields) override;
    };

    const PlayscriptOptions& options_;
    PlayscriptGame& game_;
    std::filesystem::path dataDir_;
    FakePlatform platform_;
    std::unique_ptr<JsonLinesAnalytics> analyticsFile_;
    BothAnalytics analytics_;
    std::unique_ptr<Engine> engine_;

    // for the next launch
    std::optional<std::string> language_;
    std::vector<std::pair<std::string, int>> storeWrites_;

    // the finger held down by `press`
    ObjectHandle held_;
    Vec2 heldAt_;

    // the windows of `expect sound` and `expect event` (see PlayscriptRunner.h)
    bool soundsChecked_ = false;
    bool eventsChecked_ = false;
    size_t eventsSeen_ = 0;

    bool windowClosed_ = false;
    std::uint64_t lastFrameTicks_ = 0;
    std::chrono::duration<double> slowestFrame_{0};
};

} // namespace engine
