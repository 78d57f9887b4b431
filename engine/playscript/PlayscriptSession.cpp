#include "engine/playscript/PlayscriptSession.h"

#include "engine/input/InputSystem.h"
#include "engine/render/CanvasScale.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace engine {
namespace {

// The longest a `seek` waits for a glide to settle, and the most pages it turns.
constexpr int SEEK_SETTLE_FRAMES = 5 * 60;
constexpr int SEEK_PAGE_LIMIT = 50;
// A swipe travels this share of the screen (or of the paged view) across its middle.
constexpr float SWIPE_SPAN = 0.5f;

std::string inQuotes(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out + "\"";
}

std::string describePoint(Vec2 p) {
    std::ostringstream s;
    s << "(" << std::lround(p.x) << ", " << std::lround(p.y) << ")";
    return s.str();
}

std::string describeRect(const Rect& r) {
    return describePoint(r.min) + "–" + describePoint(r.max);
}

bool isInside(const GameObject* object, const GameObject& root) {
    for (; object; object = object->parent())
        if (object == &root) return true;
    return false;
}

std::string normalPicturePath(std::string_view path) {
    if (path.starts_with('/')) path.remove_prefix(1);
    if (path.ends_with(".png")) path.remove_suffix(4);
    return std::string(path);
}

// What the player sees of an object: where it shows on screen, or why it does not.
struct Sight {
    std::optional<Rect> visible; // the part inside the canvas and every mask above it
    std::string hidden;          // why it is not shown ("inactive", "off screen", …); empty if shown

    bool shown() const { return hidden.empty(); }
};

Sight look(SceneManager& scenes, const GameObject& object) {
    Sight sight;
    if (!object.activeInHierarchy()) {
        sight.hidden = "inactive";
        return sight;
    }
    bool drawn = false;
    float alpha = 1.0f;
    visitInDrawOrder(scenes, [&](const DrawItem& item) {
        if (item.object != &object) return;
        drawn = true;
        alpha = item.alpha;
    });
    sight.visible = visibleBounds(scenes, object);
    if (!drawn)
        sight.hidden = "destroyed";
    else if (!sight.visible)
        sight.hidden = "off screen (at " + describeRect(object.transform().worldBounds()) + ")";
    else if (alpha <= 0.0f)
        sight.hidden = "faded out (opacity 0)";
    return sight;
}

// One file's run: the platform fakes, the engine of the current launch and what the checks
// remember between lines.

} // namespace

PlayscriptSession::PlayscriptSession(const PlayscriptOptions& options, PlayscriptGame& game,
                                     std::filesystem::path dataDir)
    : options_(options), game_(game), dataDir_(std::move(dataDir)), language_(options.deviceLanguage) {
    game_.adService().reset();
    game_.adService().setFillAvailable(true);
}

void PlayscriptSession::BothAnalytics::sendEvent(const std::string& name, const nlohmann::json& fields) {
    for (Analytics* analytics : to)
        analytics->sendEvent(name, fields);
}

PlayscriptSession::~PlayscriptSession() {
    engine_.reset();
    game_.adService().reset();
}

// ---- the frame ----

void PlayscriptSession::frames(int count) {
    for (int i = 0; i < count && !windowClosed_; ++i) {
        const auto began = std::chrono::steady_clock::now();
        engine_->frame(GameClock::FIXED_STEP);
        slowestFrame_ =
            std::max<std::chrono::duration<double>>(slowestFrame_, std::chrono::steady_clock::now() - began);
        if (!options_.headless) pumpWindow();
    }
}

void PlayscriptSession::pumpWindow() {
    // A window shows the run at the speed a player plays it; the script still drives all input.
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) windowClosed_ = true;
        engine_->renderer().handleEvent(event);
    }
    const std::uint64_t due = lastFrameTicks_ + static_cast<std::uint64_t>(GameClock::FIXED_STEP * 1000.0);
    const std::uint64_t now = SDL_GetTicks64();
    if (lastFrameTicks_ != 0 && now < due) SDL_Delay(static_cast<std::uint32_t>(due - now));
    lastFrameTicks_ = SDL_GetTicks64();
}

Vec2 PlayscriptSession::toScreen(Vec2 canvas) const {
    Renderer& renderer = engine_->renderer();
    const CanvasSize size = renderer.canvasSize();
    const Viewport view = letterbox(size, renderer.screenSizePixels());
    return {view.x + canvas.x / size.width * view.width,
            view.y + (size.height - canvas.y) / size.height * view.height};
}

// ---- launching ----

PlayscriptSession::Result PlayscriptSession::start(const Command& command) {
    held_ = {};
    engine_.reset(); // the player closes the app
    game_.adService().reset();
    if (language_) platform_.language = *language_;
    EngineOptions engineOptions;
    engineOptions.assetRoot = options_.assetRoot;
    engineOptions.dataDir = dataDir_;
    engineOptions.headless = options_.headless;
    // Headless, nobody sees the frames: only a screenshot line draws, so scripts run fast.
    engineOptions.drawFrames = !options_.headless;
    engineOptions.screen = options_.screen;
    engineOptions.picturesAtDrawnSize = options_.picturesAtDrawnSize;
    Platform services = platform_.services();
    services.ads = &game_.adService();
    // as the app does at launch: the events file opened afresh (and a line a kill cut short cut off)
    analyticsFile_.reset();
    analyticsFile_ = std::make_unique<JsonLinesAnalytics>(dataDir_ / "analytics.jsonl");
    analytics_.to = {&platform_, analyticsFile_.get()};
    services.analytics = &analytics_;
    try {
        engine_ = std::make_unique<Engine>(engineOptions, services);
    } catch (const std::exception& e) {
        return Failure{"the game to open", e.what()};
    }
    for (const auto& [key, value] : storeWrites_)
        engine_->store().setInt(key, value);
    storeWrites_.clear();
    soundsChecked_ = eventsChecked_ = false;
    eventsSeen_ = platform_.events.size();

    const bool intoScene = !command.words.empty();
    const bool launched =
        intoScene ? game_.launchInto(*engine_, command.words.front()) : game_.launch(*engine_);
    if (launched) frames(SETTLE_FRAMES); // a launch may load its first scene at the end of a frame
    if (!launched || !scenes().activeScene())
        return Failure{intoScene ? "the game to launch into " + inQuotes(command.words.front())
                                 : "the game to launch",
                       scenes().lastError().empty() ? "no scene" : scenes().lastError()};
    return std::nullopt;
}

// ---- acting ----

PlayscriptSession::Result PlayscriptSession::shownTarget(const Selector& selector, GameObject*& object,
                                                         Vec2& centre) {
    const Resolution r = resolveSelector(selector, scenes());
    if (!r.object) return r.failure;
    const Sight sight = look(scenes(), *r.object);
    if (!sight.shown()) return Failure{selector.spelled + " shown", r.object->path() + " " + sight.hidden};
    object = r.object;
    centre = sight.visible->center();
    return std::nullopt;
}

PlayscriptSession::Result PlayscriptSession::reaches(const Selector& selector, GameObject& object, Vec2 at,
                                                     bool asTap) {
    const std::string expected =
        selector.spelled + " to take the " + (asTap ? "tap" : "press") + " at " + describePoint(at);
    GameObject* hit = input().hitTest(at);
    if (!hit) return Failure{expected, "nothing there takes taps"};
    if (!isInside(hit, object)) return Failure{expected, hit->path() + " takes it"};
    const Button* button = object.getComponent<Button>();
    if (asTap && button && button->enabled() && input().clickTargetAt(at) != &object)
        return Failure{expected, object.path() + " does not take taps now (not interactable)"};
    return std::nullopt;
}

PlayscriptSession::Result PlayscriptSession::noFingerHeld() {
    if (GameObject* held = held_.get())
        return Failure{"no finger held down", held->path() + " held (release it)"};
    if (input().isPointerDown())
        return Failure{"no finger held down", "the finger of a `press` still down (release it)"};
    return std::nullopt;
}

PlayscriptSession::Result PlayscriptSession::tap(const Command& command, bool blocked) {
    if (Result held = noFingerHeld()) return held;
    const Selector& selector = command.selectors.front();
    GameObject* object = nullptr;
    Vec2 at;
    if (Result r = shownTarget(selector, object, at)) return r;
    if (blocked) {
        GameObject* hit = input().hitTest(at);
        const std::string expected =
            "another object to take the tap on " + selector.spelled + " at " + describePoint(at);
        if (!hit) return Failure{expected, "nothing there takes taps"};
        if (isInside(hit, *object)) return Failure{expected, object->path() + " takes it"};
    } else if (Result r = reaches(selector, *object, at, true)) {
        return r;
    }
    tapAt(at);
    return std::nullopt;
}

PlayscriptSession::Result PlayscriptSession::drag(const Command& command) {
    if (Result held = noFingerHeld()) return held;
    GameObject* item = nullptr;
    GameObject* target = nullptr;
    Vec2 from;
    Vec2 to;
    if (Result r = shownTarget(command.selectors[0], item, from)) return r;
    if (Result r = shownTarget(command.selectors[1], target, to)) return r;
    if (Result r = reaches(command.selectors[0], *item, from, false)) return r;
    dragAlong(from, to);
    return std::nullopt;
}

PlayscriptSession::Result PlayscriptSession::press(const Command& command) {
    if (Result held = noFingerHeld()) return held;
    GameObject* object = nullptr;
    Vec2 at;
    if (Result r = shownTarget(command.selectors.front(), object, at)) return r;
    if (Result r = reaches(command.selectors.front(), *object, at, false)) return r;
    input().pointerDown(at, toScreen(at));
    held_ = object;
    heldAt_ = at;
    frames(SETTLE_FRAMES);
    return std::nullopt;
}

PlayscriptSession::Result PlayscriptSession::release(const Command& command) {
    const Selector& selector = command.selectors.front();
    GameObject* held = held_.get();
    if (!held && !input().isPointerDown()) return Failure{selector.spelled + " held down", "no finger held"};
    if (held) {
        const Resolution r = resolveSelector(selector, scenes());
        if (!r.object) return r.failure;
        if (r.object != held) return Failure{selector.spelled + " held down", held->path() + " held"};
    }
    // the finger lifts where it went down, as a held pad is let go
    input().pointerUp(heldAt_, toScreen(heldAt_));
    held_ = {};
    frames(SETTLE_FRAMES);
    return std::nullopt;
}

void PlayscriptSession::tapAt(Vec2 at) {
    input().pointerDown(at, toScreen(at));
    frames(1);
    input().pointerUp(at, toScreen(at));
    frames(SETTLE_FRAMES);
}

void PlayscriptSession::dragAlong(Vec2 from, Vec2 to) {
    const float distance = (to - from).length();
    const int steps = std::max(MIN_DRAG_STEPS, static_cast<int>(std::ceil(distance / DRAG_STEP)));
    input().pointerDown(from, toScreen(from));
    frames(1);
    for (int i = 1; i <= steps; ++i) {
        const Vec2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
        input().pointerMove(p, toScreen(p));
        frames(1);
    }
    input().pointerUp(to, toScreen(to));
    frames(SETTLE_FRAMES);
}

void PlayscriptSession::holdAt(Vec2 at, double seconds) {
    input().pointerDown(at, toScreen(at));
    frames(std::max(1, static_cast<int>(std::lround(seconds / GameClock::FIXED_STEP))));
    input().pointerUp(at, toScreen(at));
    frames(SETTLE_FRAMES);
}

void PlayscriptSession::swipeAcross(const Rect& area, std::string_view direction) {
    const Vec2 centre = area.center();
    const Vec2 span = area.size() * (SWIPE_SPAN * 0.5f);
    Vec2 travel; // from the start to the end of the swipe, canvas units (y up)
    if (direction == "left")
        travel = {-span.x, 0};
    else if (direction == "right")
        travel = {span.x, 0};
    else if (direction == "up")
        travel = {0, span.y};
    else
        travel = {0, -span.y};
    const Vec2 from = centre - travel;
    const Vec2 to = centre + travel;
    input().pointerDown(from, toScreen(from));
    frames(1);
    for (int i = 1; i <= SWIPE_STEPS; ++i) {
        const Vec2 p = from + (to - from) * (static_cast<float>(i) / SWIPE_STEPS);
        input().pointerMove(p, toScreen(p));
        frames(1);
    }
    input().pointerUp(to, toScreen(to));
    frames(SETTLE_FRAMES);
}

PlayscriptSession::Result PlayscriptSession::seek(const Command& command) {
    if (Result held = noFingerHeld()) return held;
    const Selector& selector = command.selectors.front();
    const Resolution r = resolveSelector(selector, scenes());
    if (!r.object) return r.failure;
    ObjectHandle object(r.object);
    // the paged view: the nearest scroll view above the object whose content holds it
    ComponentHandle<ScrollRect> view;
    for (GameObject* o = r.object->parent(); o && !view; o = o->parent())
        if (auto* scroll = o->getComponent<ScrollRect>(); scroll && scroll->isActiveAndEnabled())
            if (GameObject* content = scroll->content.get(); content && isInside(r.object, *content))
                view = scroll;

    // seen where the view scrolls, not where its neighbouring pages are glimpsed beside it
    const auto onScreen = [&] {
        const Sight sight = look(scenes(), *object.get());
        const Vec2 centre = object->transform().worldBounds().center();
        return sight.shown() && sight.visible->contains(centre) &&
               (!view || view->windowBounds().contains(centre));
    };
    const std::string expected = selector.spelled + " on screen";
    if (onScreen()) return std::nullopt;
    if (!view)
        return Failure{selector.spelled + " on a page of a paged view",
                       r.object->path() + " off screen and in none"};

    for (int page = 0; page < SEEK_PAGE_LIMIT; ++page) {
        const Rect window = view->windowBounds();
        const Vec2 centre = object->transform().worldBounds().center();
        // the content moves the other way from where the object lies
        std::string_view direction;
        if (view->horizontal && centre.x > window.max.x)
            direction = "left";
        else if (view->horizontal && centre.x < window.min.x)
            direction = "right";
        else if (view->vertical && centre.y > window.max.y)
            direction = "down";
        else if (view->vertical && centre.y < window.min.y)
            direction = "up";
        else
            return Failure{expected,
                           object->path() + " within the view but " + look(scenes(), *object.get()).hidden};
        const Vec2 before = object->transform().position();
        swipeAcross(window, direction);
        // settled: the view is at rest and the object stayed put for a frame (a paging view may
        // glide on its own, beyond what the scroll view knows of)
        Vec2 last = before;
        for (int frame = 0; frame < SEEK_SETTLE_FRAMES; ++frame) {
            frames(1);
            if (!object || !view) break;
            const Vec2 now = object->transform().position();
            if (now == last && !view->isMoving()) break;
            last = now;
        }
        if (!object || !view) return Failure{expected, selector.spelled + " gone while turning the pages"};
        if (onScreen()) return std::nullopt;
        if (object->transform().position() == before)
            return Failure{expected, object->path() + " stays at " + describePoint(centre) +
                                         " when the view at " + describeRect(window) + " is swiped " +
                                         std::string(direction)};
    }
    return Failure{expected, "it still off screen after " + std::to_string(SEEK_PAGE_LIMIT) + " pages"};
}

// ---- checking ----

PlayscriptSession::Result PlayscriptSession::expectShown(const Command& command, bool shown) {
    const Selector& selector = command.selectors.front();
    const Resolution r = resolveSelector(selector, scenes());
    if (!r.object) {
        if (shown || !r.none) return r.failure;
        if (existsInLoadedScenes(selector, scenes())) return std::nullopt; // there, only inactive
        return Failure{selector.spelled + " hidden",
                       "no object of the loaded scenes answers to " + selector.spelled + ", active or not"};
    }
    const Sight sight = look(scenes(), *r.object);
    if (shown && !sight.shown())
        return Failure{selector.spelled + " shown", r.object->path() + " " + sight.hidden};
    if (!shown && sight.shown())
        return Failure{selector.spelled + " hidden",
                       r.object->path() + " shown at " + describeRect(*sight.visible)};
    return std::nullopt;
}

PlayscriptSession::Result PlayscriptSession::expectGone(const Command& command) {
    const Selector& selector = command.selectors.front();
    if (!existsInLoadedScenes(selector, scenes())) return std::nullopt;
    const Resolution r = resolveSelector(selector, scenes());
    return Failure{selector.spelled + " gone from the loaded scenes",
                   r.object ? r.object->path() : "it in the loaded scenes, inactive"};
}

PlayscriptSession::Result PlayscriptSession::expectText(const Command& command) {
    const Selector& selector = command.selectors.front();
    const Resolution r = resolveSelector(selector, scenes());
    if (!r.object) return r.failure;
    const std::string& wanted = command.words.front();
    // the object's own label, or the one label inside it (a button's caption)
    const Text* label = r.object->getComponent<Text>();
    if (!label) {
        const std::vector<Text*> inside = r.object->getComponentsInChildren<Text>();
        if (inside.size() != 1)
            return Failure{selector.spelled + " to read " + inQuotes(wanted),
                           r.object->path() + (inside.empty()
                                                   ? " has no text label"
                                                   : " holds " + std::to_string(inside.size()) + " labels")};
        label = inside.front();
    }
    if (label->getText() != wanted)
        return Failure{selector.spelled + " to read " + inQuotes(wanted), inQuotes(label->getText())};
    return std::nullopt;
}

PlayscriptSession::Result PlayscriptSession::expectField(const Command& command) {
    const Selector& selector = command.selectors.front();
    const Resolution r = resolveSelector(selector, scenes());
    if (!r.object) return r.failure;
    const std::string& name = command.words[0];
    const std::string& wanted = command.words[1];
    for (const auto& component : r.object->components())
        if (std::optional<std::string> value = component->checkedField(name)) {
            if (*value == wanted) return std::nullopt;
            return Failure{selector.spelled + " " + name + " " + inQuotes(wanted), inQuotes(*value)};
        }
    return Failure{selector.spelled + " " + name + " " + inQuotes(wanted),
                   r.object->path() + " has no component with a field " + name + " to check"};
}

PlayscriptSession::Result PlayscriptSession::expectSound(const Command& command, bool played) {
    const std::string& name = command.words.front();
    std::vector<std::string> keys;
    for (const AudioBackend::PlayRecord& record : engine_->audio().playedLog()) {
        std::string key = game_.soundKey(record.assetPath);
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
    }
    const bool found = std::find(keys.begin(), keys.end(), name) != keys.end();
    if (played) soundsChecked_ = true;
    if (found == played) return std::nullopt;
    std::string list;
    for (const std::string& key : keys)
        list += (list.empty() ? "" : ", ") + inQuotes(key);
    const std::string since = " since the previous `expect sound` or start";
    return Failure{"sound " + inQuotes(name) + (played ? " played" : " not played") + since,
                   list.empty() ? "no sound played" : "played: " + list};
}

PlayscriptSession::Result PlayscriptSession::expectPicture(const Command& command) {
    const Selector& selector = command.selectors.front();
    const Resolution r = resolveSelector(selector, scenes());
    if (!r.object) return r.failure;
    const std::string wanted = normalPicturePath(command.words.front());
    const std::string expected = selector.spelled + " showing " + inQuotes(wanted);
    const Image* image = r.object->getComponent<Image>();
    if (!image) return Failure{expected, r.object->path() + " has no image"};
    if (!image->enabled()) return Failure{expected, r.object->path() + "'s image switched off"};
    const std::string shows = normalPicturePath(image->getSprite().path);
    if (shows != wanted) return Failure{expected, shows.empty() ? "no picture" : inQuotes(shows)};
    return std::nullopt;
}

PlayscriptSession::Result PlayscriptSession::expectEvent(const Command& command) {
    const std::string& name = command.words.front();
    const auto sent = std::vector<std::string>(
        platform_.events.begin() + static_cast<std::ptrdiff_t>(eventsSeen_), platform_.events.end());
    eventsChecked_ = true;
    if (std::find(sent.begin(), sent.end(), name) != sent.end()) return std::nullopt;
    std::string list;
    for (const std::string& e : sent)
        list += (list.empty() ? "" : ", ") + inQuotes(e);
    return Failure{"event " + inQuotes(name) + " sent since the previous `expect event` or start",
                   list.empty() ? "no event sent" : "sent: " + list};
}

PlayscriptSession::Result PlayscriptSession::expectOpened(const Command& command) {
    const std::string& prefix = command.words.front();
    std::string list;
    for (const std::string& url : platform_.openedUrls) {
        if (url.starts_with(prefix)) return std::nullopt;
        list += (list.empty() ? "" : ", ") + inQuotes(url);
    }
    return Failure{"an address opened that starts with " + inQuotes(prefix),
                   list.empty() ? "none opened" : "opened: " + list};
}

PlayscriptSession::Result PlayscriptSession::expectShared(const Command& command) {
    const std::string& prefix = command.words.front();
    std::string list;
    for (const FakePlatform::Share& share : platform_.shares) {
        if (share.text.starts_with(prefix)) return std::nullopt;
        list += (list.empty() ? "" : ", ") + inQuotes(share.text);
    }
    return Failure{"a share whose text starts with " + inQuotes(prefix),
                   list.empty() ? "none shared" : "shared: " + list};
}

PlayscriptSession::Result PlayscriptSession::screenshot(const Command& command) {
    const std::filesystem::path file = command.words.front();
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    engine_->draw(FrameTarget::Canvas);
    if (!engine_->renderer().saveScreenshot(file))
        return Failure{"a screenshot written to " + file.string(), "an error"};
    return std::nullopt;
}

std::optional<Failure> PlayscriptSession::run(const Command& command) {
    if (windowClosed_) return Failure{"the window open", "it closed"};
    // a line other than the same check closes the window of the checks before it
    if (soundsChecked_ && command.verb != Verb::ExpectSound && command.verb != Verb::ExpectNoSound) {
        engine_->audio().clearPlayedLog();
        soundsChecked_ = false;
    }
    if (eventsChecked_ && command.verb != Verb::ExpectEvent) {
        eventsSeen_ = platform_.events.size();
        eventsChecked_ = false;
    }
    const std::string word = command.words.empty() ? std::string() : command.words.front();
    switch (command.verb) {
    case Verb::DeviceLang:
        language_ = word;
        return std::nullopt;
    case Verb::Store:
        storeWrites_.emplace_back(word, static_cast<int>(command.number));
        return std::nullopt;
    case Verb::Network:
        platform_.reachable = word == "on";
        return std::nullopt;
    case Verb::Ads:
        game_.adService().setFillAvailable(word == "ready");
        return std::nullopt;
    case Verb::Start:
        return start(command);
    case Verb::Tap:
        return tap(command, false);
    case Verb::TapBlocked:
        return tap(command, true);
    case Verb::Drag:
        return drag(command);
    case Verb::Press:
        return press(command);
    case Verb::Release:
        return release(command);
    case Verb::Swipe: {
        if (Result held = noFingerHeld()) return held;
        const CanvasSize size = engine_->renderer().canvasSize();
        swipeAcross({{0, 0}, {size.width, size.height}}, word);
        return std::nullopt;
    }
    case Verb::Seek:
        return seek(command);
    case Verb::TapAt:
    case Verb::DragAt:
    case Verb::HoldAt:
        if (Result held = noFingerHeld()) return held;
        if (command.verb == Verb::TapAt)
            tapAt(command.points[0]);
        else if (command.verb == Verb::DragAt)
            dragAlong(command.points[0], command.points[1]);
        else
            holdAt(command.points[0], command.number);
        return std::nullopt;
    case Verb::Wait:
        frames(static_cast<int>(std::lround(command.number / GameClock::FIXED_STEP)));
        return std::nullopt;
    case Verb::Key:
        input().keyPressed(*keyFromName(word));
        frames(SETTLE_FRAMES);
        return std::nullopt;
    case Verb::ExpectScene:
        if (scenes().activeSceneName() != word)
            return Failure{"scene " + inQuotes(word), inQuotes(scenes().activeSceneName())};
        return std::nullopt;
    case Verb::ExpectStore: {
        const int wanted = static_cast<int>(command.number);
        const int stored = engine_->store().getInt(word, 0);
        if (stored != wanted)
            return Failure{"store " + word + " = " + std::to_string(wanted),
                           std::to_string(stored) + (engine_->store().hasKey(word) ? "" : " (absent)")};
        return std::nullopt;
    }
    case Verb::ExpectShown:
        return expectShown(command, true);
    case Verb::ExpectHidden:
        return expectShown(command, false);
    case Verb::ExpectGone:
        return expectGone(command);
    case Verb::ExpectText:
        return expectText(command);
    case Verb::ExpectField:
        return expectField(command);
    case Verb::ExpectSound:
        return expectSound(command, true);
    case Verb::ExpectNoSound:
        return expectSound(command, false);
    case Verb::ExpectMusic:
        if (game_.currentMusic() != word)
            return Failure{"music " + inQuotes(word), inQuotes(game_.currentMusic())};
        return std::nullopt;
    case Verb::ExpectPicture:
        return expectPicture(command);
    case Verb::ExpectAd:
    case Verb::ExpectNoAd: {
        const bool wanted = command.verb == Verb::ExpectAd;
        if (game_.adService().isShowing(*adKindFromName(word)) != wanted)
            return Failure{"the " + word + " ad " + (wanted ? "showing" : "not showing"),
                           wanted ? "it is not showing" : "it is showing"};
        return std::nullopt;
    }
    case Verb::ExpectEvent:
        return expectEvent(command);
    case Verb::ExpectOpened:
        return expectOpened(command);
    case Verb::ExpectShared:
        return expectShared(command);
    case Verb::Screenshot:
        return screenshot(command);
    }
    return std::nullopt;
}

} // namespace engine
