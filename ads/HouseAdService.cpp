#include "ads/HouseAdService.h"

#include "ads/DeploymentSettings.h"
#include "engine/Engine.h"
#include "engine/input/BackKey.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace {

using engine::AdKind;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color INK{0x2B / 255.0f, 0x2A / 255.0f, 0x33 / 255.0f, 1.0f};
constexpr Color WARM_WHITE{1.0f, 0xFD / 255.0f, 0xF7 / 255.0f, 1.0f};
constexpr Color NO_CREATIVE{0x8C / 255.0f, 0x96 / 255.0f, 0xA8 / 255.0f, 1.0f}; // office grey

// Where each view sits on the 1080-wide canvas (a phone's 320 × 50 and 300 × 250 points).
constexpr Vec2 BANNER_SIZE{800.0f, 125.0f};
constexpr Vec2 RECTANGLE_SIZE{750.0f, 625.0f};

constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr Vec2 TOP_CENTRE{0.5f, 1.0f};
constexpr Vec2 BOTTOM_CENTRE{0.5f, 0.0f};
constexpr Vec2 TOP_LEFT{0.0f, 1.0f};
constexpr Vec2 TOP_RIGHT{1.0f, 1.0f};

bool isFullScreen(AdKind kind) {
    return kind == AdKind::Interstitial || kind == AdKind::Rewarded;
}

const char* viewName(AdKind kind) {
    switch (kind) {
    case AdKind::Banner:
        return "HouseBanner";
    case AdKind::Rectangle:
        return "HouseRectangle";
    case AdKind::Interstitial:
        return "HouseInterstitial";
    case AdKind::Rewarded:
        break;
    }
    return "HouseRewarded";
}

engine::Engine* runningEngine() {
    return engine::Engine::find();
}

bool reachable() {
    engine::Engine* engine = runningEngine();
    const engine::Reachability* reachability = engine ? engine->platform().reachability : nullptr;
    return !reachability || reachability->isReachable();
}

std::string translate(std::string_view key) {
    return engine::Localization::instance().translate(key);
}

Color parseColour(const std::string& hex) {
    if (!DeploymentSettings::isColour(hex)) return NO_CREATIVE;
    const auto channel = [&](size_t at) {
        return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.0f;
    };
    return {channel(1), channel(3), channel(5), 1.0f};
}

// ---- building the views ----

GameObject& place(GameObject& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    GameObject& object = parent.createChild(std::move(name));
    engine::RectTransform& rect = object.transform();
    rect.setAnchors(anchor, anchor);
    rect.setPivot(pivot);
    rect.setAnchoredPosition(position);
    rect.setSizeDelta(size);
    return object;
}

GameObject& placeCentred(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
    return place(parent, std::move(name), CENTRE, CENTRE, position, size);
}

GameObject& stretch(GameObject& parent, std::string name) {
    GameObject& object = parent.createChild(std::move(name));
    object.transform().setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    object.transform().setSizeDelta({0.0f, 0.0f});
    return object;
}

engine::Image& picture(GameObject& object, std::string sprite, Color colour = engine::WHITE,
                       bool takesTaps = false) {
    auto& image = object.addComponent<engine::Image>();
    image.raycastTarget = takesTaps;
    image.setColor(colour);
    if (!sprite.empty()) image.setSprite({std::move(sprite)});
    return image;
}

engine::Text& label(GameObject& object, std::string text, int size, Color colour,
                    engine::TextAlign align = engine::TextAlign::Center) {
    auto& label = object.addComponent<engine::Text>();
    label.raycastTarget = false;
    label.setAlign(align);
    label.setFontSize(size);
    label.setColor(colour);
    label.setText(std::move(text));
    return label;
}

void onTap(GameObject& object, std::string_view handler, std::function<void()> call) {
    object.addComponent<engine::Button>().addTapAction(std::string(handler), std::move(call));
}

void badge(GameObject& parent, Vec2 anchor, Vec2 position) {
    GameObject& badge = place(parent, "AdBadge", anchor, anchor, position, {88.0f, 46.0f});
    picture(badge, "ui/ads/badge");
    label(stretch(badge, "Label"), translate("ads_badge"), 30, INK);
}

// The promoted app's name, line and "play" button, as a given view sizes them.
struct CreativeTexts {
    std::string name;
    std::string tagline;
};

CreativeTexts textsOf(int creative) {
    const SiblingApp* app = DeploymentSettings::current().siblingApp(creative + 1);
    if (!app) return {translate("ads_badge"), ""};
    const std::string& language = engine::Localization::instance().currentLanguage();
    return {app->name.in(language), app->tagline.in(language)};
}

// A full-screen ad is a "video": the app's icon bobs while it plays.
void bob(GameObject& view, double shownFor) {
    if (GameObject* icon = view.findByPath("Card/Icon"))
        icon->transform().setAnchoredPosition(
            {0.0f, 300.0f + 24.0f * std::abs(std::sin(static_cast<float>(shownFor) * 3.0f))});
}

} // namespace

HouseAdService::HouseAdService() : HouseAdService(Options{}) {}

HouseAdService::HouseAdService(Options options) : options_(options), random_(options.seed) {}

// ---- the service ----

void HouseAdService::initialize(const std::string&, std::function<void()> onInitialized) {
    // house ads need no key; a real SDK checks it and answers the same way, later
    if (onInitialized) post(std::move(onInitialized));
}

void HouseAdService::postEvent(std::function<void(AdKind)> engine::AdEvents::*event, AdKind kind) {
    post([this, event, kind] {
        if (const auto& handler = events_.*event) handler(kind);
    });
}

void HouseAdService::load(AdKind kind, const std::string&) {
    // one ad per unit: a load while one is loading or waiting to be shown asks for nothing new
    if (slot(kind).state == State::Empty) startLoad(kind);
}

void HouseAdService::startLoad(AdKind kind) {
    slot(kind).state = State::Loading;
    after(std::uniform_real_distribution<double>(LOAD_SECONDS_MIN, LOAD_SECONDS_MAX)(random_),
          [this, kind] { finishLoad(kind); });
}

void HouseAdService::after(double seconds, std::function<void()> call) {
    if (engine::Engine* engine = runningEngine())
        engine->scheduler().delayCall(lifetime_, seconds, std::move(call));
}

void HouseAdService::finishLoad(AdKind kind) {
    Slot& s = slot(kind);
    const bool lucky = std::uniform_real_distribution<double>(0.0, 1.0)(random_) >= options_.noFillRate;
    const bool fills = reachable() && lucky && (fill_ || !isFullScreen(kind));
    if (!fills) {
        s.state = State::Empty;
        if (!isFullScreen(kind))
            after(VIEW_RETRY_SECONDS, [this, kind] {
                if (slot(kind).state == State::Empty) startLoad(kind);
            });
        postEvent(&engine::AdEvents::onLoadFailed, kind);
        return;
    }
    // the promotions take turns, the configured apps only
    std::vector<int> apps;
    const DeploymentSettings& settings = DeploymentSettings::current();
    for (int i = 0; i < DeploymentSettings::SIBLING_APPS; ++i)
        if (!settings.siblingApps[static_cast<size_t>(i)].androidUrl.empty()) apps.push_back(i);
    s.creative = apps.empty() ? -1 : apps[static_cast<size_t>(nextCreative_++) % apps.size()];
    s.state = State::Ready;
    s.impressed = false;
    postEvent(&engine::AdEvents::onLoaded, kind);
    if (s.wanted && !s.view) display(kind);
}

bool HouseAdService::isReady(AdKind kind) const {
    return slot(kind).state == State::Ready && (!isFullScreen(kind) || reachable());
}

void HouseAdService::show(AdKind kind, const std::string&) {
    Slot& s = slot(kind);
    if (!isFullScreen(kind)) {
        // an ad view appears as soon as it has an ad
        s.wanted = true;
        if (s.state == State::Ready && !s.view) display(kind);
        return;
    }
    const bool otherOnScreen =
        isShowing(kind == AdKind::Interstitial ? AdKind::Rewarded : AdKind::Interstitial);
    if (!isReady(kind) || s.view || otherOnScreen) {
        postEvent(&engine::AdEvents::onDisplayFailed, kind);
        return;
    }
    s.state = State::Empty; // used up: the next one has to be loaded
    s.shownFor = 0;
    s.rewarded = false;
    s.impressed = false;
    display(kind);
}

void HouseAdService::display(AdKind kind) {
    Slot& s = slot(kind);
    GameObject& view = buildView(kind, s.creative);
    // a banner that comes back while a full-screen ad is up stays under it
    if (!isFullScreen(kind)) view.setAsFirstSibling();
    s.view = &view;
    if (isFullScreen(kind) || !s.impressed) {
        s.impressed = true;
        postEvent(&engine::AdEvents::onDisplayed, kind);
        postEvent(&engine::AdEvents::onImpression, kind);
    }
}

void HouseAdService::hide(AdKind kind) {
    Slot& s = slot(kind);
    if (isFullScreen(kind)) return close(kind);
    s.wanted = false;
    if (GameObject* view = s.view.get()) engine::destroy(*view);
    s.view = {};
}

void HouseAdService::close(AdKind kind) {
    Slot& s = slot(kind);
    GameObject* view = s.view.get();
    if (!view) return;
    engine::destroy(*view);
    s.view = {};
    postEvent(&engine::AdEvents::onHidden, kind);
}

void HouseAdService::click(AdKind kind) {
    postEvent(&engine::AdEvents::onClicked, kind);
    const SiblingApp* app = DeploymentSettings::current().siblingApp(slot(kind).creative + 1);
    engine::Engine* engine = runningEngine();
    if (app && engine && engine->platform().urls) engine->platform().urls->openUrl(app->androidUrl);
}

bool HouseAdService::isShowing(AdKind kind) const {
    return static_cast<bool>(slot(kind).view);
}

GameObject* HouseAdService::view(AdKind kind) const {
    return slot(kind).view.get();
}

bool HouseAdService::isClosable(AdKind kind) const {
    const Slot& s = slot(kind);
    if (!s.view) return false;
    return kind == AdKind::Rewarded || s.shownFor >= INTERSTITIAL_CLOSABLE_AFTER;
}

void HouseAdService::update(double seconds) {
    for (AdKind kind : {AdKind::Banner, AdKind::Rectangle, AdKind::Interstitial, AdKind::Rewarded})
        step(kind, seconds);
    // events posted while these run wait for the next frame, as a service's callbacks do
    const auto due = std::move(pending_);
    pending_.clear();
    for (const auto& event : due)
        event();
}

bool HouseAdService::isCountingDown() const {
    return !pending_.empty() || slot(AdKind::Interstitial).view || slot(AdKind::Rewarded).view;
}

void HouseAdService::step(AdKind kind, double seconds) {
    Slot& s = slot(kind);
    if (!isFullScreen(kind) || !s.view) return;
    s.shownFor += seconds;
    if (kind == AdKind::Rewarded && !s.rewarded && s.shownFor >= REWARDED_VIDEO_SECONDS) {
        s.rewarded = true;
        post([this] {
            if (events_.onRewardReceived) events_.onRewardReceived();
        });
    }
    refreshFullScreen(kind);
}

void HouseAdService::reset() {
    // the engine that held the views is gone with them
    events_ = {};
    slots_ = {};
    pending_.clear();
    root_ = {};
    lifetime_ = engine::makeLifetime();
    nextCreative_ = 0;
    random_.seed(options_.seed);
}

// ---- views ----

GameObject* HouseAdService::root() {
    if (GameObject* existing = root_.get()) return existing;
    engine::Engine* engine = runningEngine();
    if (!engine) return nullptr;
    GameObject& root = engine->scenes().persistentScene().createObject(std::string(ROOT_NAME));
    root.transform().setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    root.transform().setSizeDelta({0.0f, 0.0f});
    root.addComponent<engine::Canvas>().setSortingOrder(SORTING_ORDER);
    root.markSurviveSceneLoads();
    root_ = &root;
    return &root;
}

GameObject& HouseAdService::buildView(AdKind kind, int creative) {
    GameObject& parent = *root();
    const SiblingApp* app = DeploymentSettings::current().siblingApp(creative + 1);
    const CreativeTexts texts = textsOf(creative);
    const Color backdrop = app ? parseColour(app->colour) : NO_CREATIVE;
    const auto tapAd = [this, kind] { click(kind); };

    if (kind == AdKind::Banner) {
        GameObject& view = place(parent, viewName(kind), TOP_CENTRE, TOP_CENTRE, {0.0f, 0.0f}, BANNER_SIZE);
        picture(view, "ui/ads/banner", engine::WHITE, true);
        onTap(view, CLICK_HANDLER, tapAd);
        if (app) picture(placeCentred(view, "Icon", {-322.0f, 0.0f}, {112.0f, 112.0f}), app->iconSmall);
        label(placeCentred(view, "Name", {-72.0f, 22.0f}, {352.0f, 50.0f}), texts.name, 30, INK,
              engine::TextAlign::Left);
        label(placeCentred(view, "Tagline", {-72.0f, -24.0f}, {352.0f, 40.0f}), texts.tagline, 22, INK,
              engine::TextAlign::Left);
        GameObject& play = placeCentred(view, "Play", {196.0f, -8.0f}, {200.0f, 80.0f});
        picture(play, "ui/ads/button_small");
        label(place(play, "Label", CENTRE, CENTRE, {0.0f, 6.0f}, {180.0f, 56.0f}), translate("ads_play_free"),
              26, WARM_WHITE);
        badge(view, TOP_RIGHT, {-8.0f, -8.0f});
        return view;
    }

    if (kind == AdKind::Rectangle) {
        GameObject& view =
            place(parent, viewName(kind), BOTTOM_CENTRE, BOTTOM_CENTRE, {0.0f, 0.0f}, RECTANGLE_SIZE);
        picture(view, "ui/ads/rectangle_back", backdrop, true);
        onTap(view, CLICK_HANDLER, tapAd);
        if (app) picture(placeCentred(view, "Icon", {0.0f, 165.0f}, {240.0f, 240.0f}), app->icon);
        GameObject& card = placeCentred(view, "Card", {0.0f, -132.0f}, {690.0f, 330.0f});
        picture(card, "ui/ads/rectangle_card");
        label(placeCentred(card, "Name", {0.0f, 112.0f}, {640.0f, 64.0f}), texts.name, 46, INK);
        label(placeCentred(card, "Tagline", {0.0f, 36.0f}, {640.0f, 80.0f}), texts.tagline, 28, INK);
        GameObject& play = placeCentred(card, "Play", {0.0f, -84.0f}, {400.0f, 140.0f});
        picture(play, "ui/common/button_green");
        label(place(play, "Label", CENTRE, CENTRE, {0.0f, 6.0f}, {360.0f, 100.0f}),
              translate("ads_play_free"), 44, WARM_WHITE);
        badge(view, TOP_LEFT, {16.0f, -14.0f});
        picture(stretch(view, "Frame"), "ui/ads/rectangle_frame");
        return view;
    }

    // full screen: the promotion on a card, over the app's colour, with its close corner
    GameObject& view = stretch(parent, viewName(kind));
    picture(view, "", backdrop, true); // keeps every tap off the game below
    GameObject& card = placeCentred(view, "Card", {0.0f, -40.0f}, {880.0f, 1200.0f});
    picture(card, "ui/ads/fullscreen_card", engine::WHITE, true);
    onTap(card, CLICK_HANDLER, tapAd);
    if (app) picture(placeCentred(card, "Icon", {0.0f, 300.0f}, {300.0f, 300.0f}), app->icon);
    label(placeCentred(card, "Name", {0.0f, 60.0f}, {800.0f, 110.0f}), texts.name, 64, INK);
    label(placeCentred(card, "Tagline", {0.0f, -120.0f}, {760.0f, 200.0f}), texts.tagline, 44, INK);
    GameObject& play = placeCentred(card, "Play", {0.0f, -400.0f}, {400.0f, 140.0f});
    picture(play, "ui/common/button_green");
    label(place(play, "Label", CENTRE, CENTRE, {0.0f, 6.0f}, {360.0f, 100.0f}), translate("ads_play_free"),
          44, WARM_WHITE);
    badge(view, TOP_LEFT, {60.0f, -130.0f});

    GameObject& countdown =
        place(view, "Countdown", TOP_RIGHT, TOP_RIGHT, {-50.0f, -110.0f}, {120.0f, 120.0f});
    picture(countdown, "ui/ads/countdown");
    label(stretch(countdown, "Seconds"), "", 56, INK);
    GameObject& close = place(view, "Close", TOP_RIGHT, TOP_RIGHT, {-40.0f, -100.0f}, {140.0f, 140.0f});
    picture(close, "ui/common/button_close", engine::WHITE, true);
    onTap(close, CLOSE_HANDLER, [this, kind] {
        if (isClosable(kind)) this->close(kind);
    });
    // shown only once the ad may be closed; until then the key finds the game beneath covered
    close.addComponent<engine::BackKey>();

    if (kind == AdKind::Rewarded) {
        GameObject& pill = place(view, "Reward", TOP_CENTRE, TOP_CENTRE, {0.0f, -110.0f}, {600.0f, 100.0f});
        picture(pill, "ui/ads/pill");
        label(stretch(pill, "Label"), "", 40, WARM_WHITE);
        GameObject& track =
            place(view, "Progress", BOTTOM_CENTRE, BOTTOM_CENTRE, {0.0f, 80.0f}, {880.0f, 28.0f});
        picture(track, "", INK.withAlpha(0.35f));
        GameObject& fill = place(track, "Fill", {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 28.0f});
        picture(fill, "", WARM_WHITE);
    }
    refreshFullScreen(kind);
    return view;
}

void HouseAdService::refreshFullScreen(AdKind kind) {
    const Slot& s = slot(kind);
    GameObject* view = s.view.get();
    if (!view) return;
    const auto setLabel = [view](std::string_view path, const std::string& text) {
        GameObject* object = view->findByPath(path);
        engine::Text* label = object ? object->getComponent<engine::Text>() : nullptr;
        if (label && label->getText() != text) label->setText(text);
    };
    const bool closable = isClosable(kind);
    if (GameObject* close = view->findChild("Close")) close->setActive(closable);
    GameObject* countdown = view->findChild("Countdown");
    if (kind == AdKind::Interstitial) {
        countdown->setActive(!closable);
        const int left = static_cast<int>(std::ceil(INTERSTITIAL_CLOSABLE_AFTER - s.shownFor));
        setLabel("Countdown/Seconds", std::to_string(left));
        bob(*view, s.shownFor);
        return;
    }
    // a rewarded video: the countdown to its reward, the close corner all along
    countdown->setActive(false);
    const double left = std::max(0.0, REWARDED_VIDEO_SECONDS - s.shownFor);
    std::string line = translate(s.rewarded ? "ads_reward_earned" : "ads_reward_in");
    if (const size_t at = line.find("{0}"); at != std::string::npos)
        line.replace(at, 3, std::to_string(static_cast<int>(std::ceil(left))));
    setLabel("Reward/Label", line);
    if (GameObject* fill = view->findByPath("Progress/Fill")) {
        const float progress = static_cast<float>(1.0 - left / REWARDED_VIDEO_SECONDS);
        fill->transform().setSizeDelta({880.0f * progress, 28.0f});
    }
    if (!s.rewarded) bob(*view, s.shownFor);
}
