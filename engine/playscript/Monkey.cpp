#include "engine/playscript/Monkey.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/physics2d/Trigger2D.h"
#include "engine/playscript/PlayscriptParser.h"
#include "engine/playscript/PlayscriptSession.h"
#include "engine/playscript/TemporaryFolder.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawOrder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>

namespace engine {
namespace {

constexpr int MIN_EPISODE_INPUTS = 10;
// A long run says how far it got now and then.
constexpr std::int64_t PROGRESS_EVERY = 10'000;
// A game this broken is past shaking (and a launch that fails makes no inputs at all).
constexpr std::int64_t MAX_FAILURES = 20;
constexpr int MAX_EPISODE_INPUTS = 50;
// The screen is drawn after every DRAW_EVERY-th input (about once an episode): drawing is shaken
// too, while the pictures decoded for it do not dominate a long run.
constexpr int DRAW_EVERY = 40;
// Waiting on the way home: after each step, and once more while a tap blocker is up.
constexpr double WAY_HOME_WAIT = 1.0;
constexpr double BLOCKER_WAIT = 3.0;
// Of the log's last lines, how many a failure looks through for its errors.
constexpr size_t RECENT_ERRORS_SHOWN = 10;

constexpr std::string_view LANGUAGES[] = {"Japanese",           "English", "Korean", "ChineseSimplified",
                                          "ChineseTraditional", "French"};
constexpr std::string_view DIRECTIONS[] = {"left", "right", "up", "down"};
constexpr std::string_view OTHER_KEYS[] = {"escape", "up", "down",  "left",  "right",
                                           "a",      "b",  "enter", "space", "backspace"};
// Words in a handler's name that mark a button that closes something or leaves a screen.
constexpr std::string_view LEAVING_WORDS[] = {"Close", "Back",   "Home", "Select", "Other",    "Exit",
                                              "Quit",  "Cancel", "Ok",   "OK",     "Continue", "Return"};

std::string pointWord(Vec2 p) {
    return std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y));
}

std::string secondsWord(double seconds) {
    std::ostringstream s;
    s.precision(2);
    s << std::fixed << seconds;
    return s.str();
}

// Scene names from the asset folder's scenes/ (the prefabs are no scenes of their own).
std::vector<std::string> sceneNames(const std::filesystem::path& assetRoot) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(assetRoot / "scenes", ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// What a finger could aim at now.
struct Targets {
    struct Aim {
        Vec2 at;
        std::vector<std::string> handlers; // a button's tap handlers; none for other targets

        std::string comment() const {
            std::string text = "  #";
            for (const std::string& handler : handlers)
                text += " " + handler;
            return text;
        }
    };
    std::vector<Aim> buttons; // take a tap at their centre now
    std::vector<Aim> held;    // held buttons whose press a finger there reaches
    std::vector<Aim> items;   // slot items shown
    std::vector<Aim> drops;   // triggers an item may be dropped on
};

Targets lookAround(Engine& engine) {
    Targets targets;
    SceneManager& scenes = engine.scenes();
    InputSystem& input = engine.input();
    scenes.visit([&](GameObject& object) {
        if (!object.activeInHierarchy()) return false;
        const auto seen = [&] { return visibleBounds(scenes, object); };
        if (auto* button = object.getComponent<Button>();
            button && button->isActiveAndEnabled() && input.takesTapNow(object)) {
            Targets::Aim aim{seen()->center(), {}};
            for (const TapAction& action : button->tapActions())
                aim.handlers.push_back(action.handler);
            targets.buttons.push_back(std::move(aim));
        }
        if (auto* hold = object.getComponent<HoldButton>(); hold && hold->isActiveAndEnabled())
            if (const auto where = seen(); where && input.pressTargetAt(where->center()) == &object)
                targets.held.push_back({where->center(), {}});
        if (object.tag().starts_with("item/"))
            if (const auto where = seen()) targets.items.push_back({where->center(), {}});
        if (auto* trigger = object.getComponent<Trigger2D>(); trigger && trigger->isActiveAndEnabled())
            if (const auto where = seen()) targets.drops.push_back({where->center(), {}});
        return true;
    });
    return targets;
}

class Monkey {
public:
    Monkey(const MonkeyOptions& options, MonkeyGame& game, std::ostream& out)
        : options_(options), game_(game), out_(out), random_(options.seed),
          scenes_(sceneNames(options.play.assetRoot)) {}

    int run();

private:
    using Result = std::optional<std::string>; // what went wrong

    // ---- one episode ----
    Result episode();
    // Runs one line as the replay will read it, and checks the game afterwards.
    Result perform(const std::string& line);
    std::string randomInput();
    Result wayHome();

    // ---- the random source ----
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    double betweenReal(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    template <class List> auto pick(const List& list) {
        return list[static_cast<size_t>(between(0, static_cast<int>(std::size(list)) - 1))];
    }
    Vec2 anywhere();

    // ---- reporting ----
    void record(const std::string& line);
    void report(const std::string& failure);

    const MonkeyOptions& options_;
    MonkeyGame& game_;
    std::ostream& out_;
    std::mt19937 random_;
    std::vector<std::string> scenes_;

    std::unique_ptr<PlayscriptSession> session_;
    std::unique_ptr<TemporaryFolder> folder_;
    std::vector<std::string> episodeLines_;
    std::ofstream replay_;

    std::int64_t inputs_ = 0;
    std::int64_t episodes_ = 0;
    std::set<std::string> scenesSeen_;
    std::chrono::duration<double> slowestFrame_{0};
    std::string slowestAt_;
    std::int64_t inputsOverBound_ = 0;
    std::int64_t failures_ = 0;
    std::set<std::string> failureKinds_;
};

Vec2 Monkey::anywhere() {
    const CanvasSize size = session_->engine()->renderer().canvasSize();
    return {static_cast<float>(between(0, static_cast<int>(size.width))),
            static_cast<float>(between(0, static_cast<int>(size.height)))};
}

void Monkey::record(const std::string& line) {
    episodeLines_.push_back(line);
    replay_ << line << std::endl;
}

Monkey::Result Monkey::perform(const std::string& line) {
    record(line);
    std::string error;
    const std::optional<Command> command = parseLine(line, static_cast<int>(episodeLines_.size()), error);
    if (!command) return "the monkey made a line the runner cannot read (" + error + ")";
    const size_t errorsBefore = log::errorCount();
    session_->clearSlowestFrame();
    std::optional<Failure> failure;
    try {
        failure = session_->run(*command);
    } catch (const std::exception& e) {
        failure = Failure{"\"" + command->spelled + "\" to run", "an exception: " + std::string(e.what())};
    }
    if (failure) return "expected " + failure->expected + ", found " + failure->found;

    Engine* engine = session_->engine();
    if (!engine) return std::nullopt; // lines before the launch
    if (session_->slowestFrame() > slowestFrame_) {
        slowestFrame_ = session_->slowestFrame();
        slowestAt_ = line + " (in " + engine->scenes().activeSceneName() + ")";
    }
    if (session_->slowestFrame().count() > MONKEY_FRAME_BOUND_SECONDS) ++inputsOverBound_;
    if (!engine->scenes().activeScene()) return "a scene on screen, found none";
    scenesSeen_.insert(engine->scenes().activeSceneName());
    if (log::errorCount() != errorsBefore) {
        const auto lines = log::recentLines(RECENT_ERRORS_SHOWN);
        std::string errors;
        for (const std::string& l : lines)
            if (l.starts_with("error: ")) errors += "\n  " + l;
        return "no error in the log, found:" + errors;
    }
    return std::nullopt;
}

std::string Monkey::randomInput() {
    Engine& engine = *session_->engine();
    const Targets targets = lookAround(engine);
    for (;;) {
        const int roll = between(0, 99);
        if (roll < 15) return "tap-at " + pointWord(anywhere());
        if (roll < 50 && !targets.buttons.empty()) {
            const Targets::Aim aim = pick(targets.buttons);
            return "tap-at " + pointWord(aim.at) + aim.comment();
        }
        if (roll < 60 && !targets.items.empty()) {
            const Vec2 to = !targets.drops.empty() && chance(0.7) ? pick(targets.drops).at : anywhere();
            return "drag-at " + pointWord(pick(targets.items).at) + " to " + pointWord(to);
        }
        if (roll < 63) return "drag-at " + pointWord(anywhere()) + " to " + pointWord(anywhere());
        if (roll < 73) return "swipe " + std::string(pick(DIRECTIONS));
        if (roll < 77) {
            const Vec2 at = !targets.held.empty() ? pick(targets.held).at : anywhere();
            return "hold-at " + pointWord(at) + " " + secondsWord(betweenReal(0.1, 2.5));
        }
        if (roll < 82) return "key back";
        if (roll < 84) return "key " + std::string(pick(OTHER_KEYS));
        if (roll < 94) {
            const double seconds = chance(0.7)
                                       ? betweenReal(0.05, 1.0)
                                       : (chance(0.85) ? betweenReal(1.0, 4.0) : betweenReal(4.0, 12.0));
            return "wait " + secondsWord(seconds);
        }
        if (roll < 97) return std::string("network ") + (chance(0.5) ? "on" : "off");
        return std::string("ads ") + (chance(0.5) ? "ready" : "none");
    }
}

Monkey::Result Monkey::wayHome() {
    const std::string home = game_.homeScene();
    const std::vector<std::string> wayHome = game_.wayHomeHandlers();
    record("# the way home");
    std::string lastStep = "none";
    for (int step = 0; step < WAY_HOME_STEPS; ++step) {
        Engine& engine = *session_->engine();
        if (engine.scenes().activeSceneName() == home) return std::nullopt;
        // with the network back the offline cover goes; then a moment for what is still moving
        if (Result r = perform("network on")) return r;
        if (Result r = perform("wait " + secondsWord(WAY_HOME_WAIT))) return r;
        if (engine.scenes().activeSceneName() == home) return std::nullopt;

        const Targets targets = lookAround(engine);
        const auto buttonCalling = [&](const auto& matches) -> std::optional<Targets::Aim> {
            for (const Targets::Aim& aim : targets.buttons)
                if (std::any_of(aim.handlers.begin(), aim.handlers.end(), matches)) return aim;
            return std::nullopt;
        };
        std::optional<Targets::Aim> aim;
        for (const std::string& handler : wayHome)
            if (!aim) aim = buttonCalling([&](const std::string& h) { return handlerMatches(h, handler); });
        if (!aim && engine.input().backKeyTarget()) {
            lastStep = "key back";
            if (Result r = perform(lastStep)) return r;
            continue;
        }
        if (!aim)
            aim = buttonCalling([](const std::string& h) {
                return std::any_of(std::begin(LEAVING_WORDS), std::end(LEAVING_WORDS),
                                   [&](std::string_view word) { return h.find(word) != std::string::npos; });
            });
        if (aim) {
            lastStep = "tap-at " + pointWord(aim->at) + aim->comment();
            if (Result r = perform(lastStep)) return r;
            continue;
        }
        // nothing to tap: a sequence may still run under a tap blocker
        lastStep = "wait " + secondsWord(BLOCKER_WAIT);
        if (Result r = perform(lastStep)) return r;
    }
    Engine& engine = *session_->engine();
    if (engine.scenes().activeSceneName() == home) return std::nullopt;
    const CanvasSize size = engine.renderer().canvasSize();
    const Vec2 centre{size.width / 2, size.height / 2};
    GameObject* cover = engine.input().hitTest(centre);
    std::string found = "scene \"" + engine.scenes().activeSceneName() + "\", the last step " + lastStep;
    if (cover && !engine.input().clickTargetAt(centre))
        found += ", and " + cover->path() + " takes every tap at the centre of the screen (a tap blocker up)";
    return "the way home to reach \"" + home + "\" within " + std::to_string(WAY_HOME_STEPS) +
           " steps (a softlock otherwise), found " + found;
}

Monkey::Result Monkey::episode() {
    ++episodes_;
    session_.reset();
    folder_ = std::make_unique<TemporaryFolder>();
    if (folder_->path().empty()) return "a temporary data folder, found none could be made";
    session_ = std::make_unique<PlayscriptSession>(options_.play, game_, folder_->path());
    episodeLines_.clear();
    replay_.close();
    replay_.open(options_.replayFile, std::ios::trunc);
    record("# monkey seed " + std::to_string(options_.seed) + ", episode " + std::to_string(episodes_));

    if (Result r = perform("device-lang " + std::string(pick(LANGUAGES)))) return r;
    for (const auto& [key, value] : game_.progressAt(between(0, game_.maxProgress())))
        if (Result r = perform("store " + key + " " + std::to_string(value))) return r;
    if (Result r = perform(std::string("network ") + (chance(0.8) ? "on" : "off"))) return r;
    if (Result r = perform(std::string("ads ") + (chance(0.75) ? "ready" : "none"))) return r;
    const bool fromTheTop = scenes_.empty() || chance(0.15);
    if (Result r = perform(fromTheTop ? "start" : "start " + pick(scenes_))) return r;

    const std::int64_t count =
        std::min<std::int64_t>(between(MIN_EPISODE_INPUTS, MAX_EPISODE_INPUTS), options_.inputs - inputs_);
    for (std::int64_t i = 0; i < count; ++i) {
        ++inputs_;
        if (Result r = perform(randomInput())) return r;
        if (inputs_ % DRAW_EVERY == 0) session_->engine()->draw();
        if (inputs_ % PROGRESS_EVERY == 0)
            out_ << "monkey: " << inputs_ << " inputs so far, " << failures_ << " failed, slowest frame "
                 << std::lround(slowestFrame_.count() * 1000.0) << " ms" << std::endl;
    }
    return wayHome();
}

void Monkey::report(const std::string& failure) {
    ++failures_;
    // the same fault met again (numbers aside: points, inputs) is counted, not printed again
    std::string kind;
    for (char c : failure)
        if (!std::isdigit(static_cast<unsigned char>(c)) || kind.empty() || kind.back() != '#')
            kind += std::isdigit(static_cast<unsigned char>(c)) ? '#' : c;
    if (!failureKinds_.insert(kind).second) return;
    std::filesystem::path saved = options_.replayFile;
    saved.replace_extension(".failure-" + std::to_string(failureKinds_.size()) + ".play");
    std::ofstream(saved) << [&] {
        std::string text;
        for (const std::string& line : episodeLines_)
            text += line + "\n";
        return text;
    }();
    out_ << "monkey: seed " << options_.seed << ", input " << inputs_ << " (episode " << episodes_
         << "): expected " << failure << "\n"
         << "monkey: this playscript replays it (also in " << saved.string() << "):\n";
    for (const std::string& line : episodeLines_)
        out_ << line << "\n";
    out_.flush();
}

int Monkey::run() {
    out_ << "monkey: seed " << options_.seed << ", " << options_.inputs
         << " inputs; the running episode is kept in " << options_.replayFile.string() << std::endl;
    // a fault ends its episode, not the run: the next episode starts afresh
    while (inputs_ < options_.inputs && failures_ < MAX_FAILURES)
        if (Result failure = episode()) report(*failure);
    session_.reset();
    replay_.close();
    std::error_code ec;
    std::filesystem::remove(options_.replayFile, ec);
    std::string seen;
    for (const std::string& scene : scenesSeen_)
        seen += (seen.empty() ? "" : " ") + scene;
    out_ << "monkey: " << inputs_ << " inputs in " << episodes_ << " episodes, " << failures_ << " failed ("
         << failureKinds_.size() << " kinds of fault)\n"
         << "monkey: " << scenesSeen_.size() << " scenes reached: " << seen << "\n"
         << "monkey: slowest frame " << std::lround(slowestFrame_.count() * 1000.0) << " ms, at "
         << slowestAt_ << "; inputs with a frame over " << std::lround(MONKEY_FRAME_BOUND_SECONDS * 1000.0)
         << " ms: " << inputsOverBound_ << std::endl;
    return failures_ == 0 ? PLAYSCRIPT_PASSED : PLAYSCRIPT_FAILED;
}

} // namespace

int runMonkey(const MonkeyOptions& options, MonkeyGame& game) {
    std::ostream& out = options.play.out ? *options.play.out : std::cout;
    Monkey monkey(options, game, out);
    return monkey.run();
}

} // namespace engine
