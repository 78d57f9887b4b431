// The playground's tiny components: each handler changes something a playscript can check, so
// the engine's own scripts exercise taps, drags, overlaps, hover and drops, tweens, sequences,
// animation clips, held buttons, keys, paged views and the device services without any of the game.
#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics2d/Trigger2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// The room's logic: one handler per button of the playground's scenes.
class Playground : public Component {
    ENGINE_COMPONENT(Playground)
public:
    Text* status = nullptr;
    ObjectHandle mover;
    ObjectHandle banner;
    ObjectHandle blocker;
    Image* lamp = nullptr;

    static void describe(TypeBuilder<Playground>& t) {
        t.field("status", &Playground::status)
            .field("mover", &Playground::mover)
            .field("banner", &Playground::banner)
            .field("blocker", &Playground::blocker)
            .field("lamp", &Playground::lamp);
        t.handler("onTapHello", &Playground::onTapHello)
            .handler("onTapStage", &Playground::onTapStage)
            .handler("onTapGo", &Playground::onTapGo)
            .handler("onTapMove", &Playground::onTapMove)
            .handler("onTapSequence", &Playground::onTapSequence)
            .handler("onTapShowBlocker", &Playground::onTapShowBlocker)
            .handler("onTapCovered", &Playground::onTapCovered)
            .handler("onTapCount", &Playground::onTapCount)
            .handler("onTapShare", &Playground::onTapShare)
            .handler("onTapAd", &Playground::onTapAd)
            .handler("onTapLamp", &Playground::onTapLamp)
            .handler("onTapNetwork", &Playground::onTapNetwork)
            .handler("onChestOpened", &Playground::onChestOpened)
            .handler("onPressHold", &Playground::onPressHold)
            .handler("onReleaseHold", &Playground::onReleaseHold);
    }

    void start() override {
        keys_ = Engine::current().input().onKey([this](Key key) { say("key " + std::string(keyName(key))); });
        if (AdService* ads = Engine::current().platform().ads) ads->load(AdKind::Interstitial, "playground");
    }

    void onTapHello() {
        say("Hello " + std::to_string(++hellos_));
        play("sounds/blip");
    }
    void onTapStage(int stage) {
        say("stage " + std::to_string(stage));
        play("sounds/chime");
    }
    void onTapGo(const std::string& scene) { Engine::current().scenes().loadScene(scene); }
    // Just past the right edge (the square is 200 wide) in one second.
    void onTapMove() {
        tweenPosition(*mover.get(), {1300.0f, mover->transform().position().y}, 1.0, {}, Ease::Linear);
    }
    void onTapSequence() { startSequence(*this, showBanner()); }
    void onTapShowBlocker() { blocker->show(); }
    void onTapCovered() { say("covered button tapped"); }
    void onTapCount() {
        KeyValueStore& store = Engine::current().store();
        store.setInt("taps", store.getInt("taps") + 1);
        say(std::to_string(store.getInt("taps")));
    }
    void onTapShare() {
        Platform& platform = Engine::current().platform();
        platform.urls->openUrl("https://example.com/more?from=playground");
        platform.share->shareWithPicture("I got out! #playground", "https://example.com", "");
        platform.analytics->sendEvent("share_tapped");
    }
    void onTapAd() {
        AdService* ads = Engine::current().platform().ads;
        if (!ads->isReady(AdKind::Interstitial)) return say("no ad");
        ads->show(AdKind::Interstitial, "playground");
    }
    // A picture set by code: the scene file could not name a picture that is not there.
    void onTapLamp() { lamp->setSprite({"pictures/lamp_on"}); }
    void onTapNetwork() {
        say(Engine::current().platform().reachability->isReachable() ? "online" : "offline");
    }
    void onChestOpened() { say("chest open"); }
    void onPressHold() { say("held"); }
    void onReleaseHold() { say("released"); }

private:
    // Shows the banner for two seconds.
    Sequence showBanner() {
        banner->show();
        say("showing");
        co_await wait(2.0);
        banner->hide();
        say("done");
    }
    void say(const std::string& text) { status->setText(text); }
    void play(const char* sound) {
        Engine& engine = Engine::current();
        engine.audio().play(engine.clips().load(sound), 1.0f, false);
    }

    int hellos_ = 0;
    Subscription keys_;
};
ENGINE_REGISTER_COMPONENT(Playground)

// Follows the finger while dragged and goes home when let go.
class DragItem : public Component, public DragHandler {
    ENGINE_COMPONENT(DragItem)
public:
    void onBeginDrag(const PointerEvent& event) override {
        home_ = transform().position();
        grab_ = event.position - home_;
    }
    void onDrag(const PointerEvent& event) override { transform().setPosition(event.position - grab_); }
    void onEndDrag(const PointerEvent&) override { transform().setPosition(home_); }

private:
    Vec2 home_;
    Vec2 grab_;
};
ENGINE_REGISTER_COMPONENT(DragItem)

// Reports what was dragged onto it.
class DropTarget : public Component, public TriggerHandler {
    ENGINE_COMPONENT(DropTarget)
public:
    Text* report = nullptr;
    static void describe(TypeBuilder<DropTarget>& t) { t.field("report", &DropTarget::report); }
    void onTriggerEnter2D(Trigger2D&, Trigger2D& other) override {
        report->setText(other.gameObject().name() + " on " + gameObject().name());
    }
};
ENGINE_REGISTER_COMPONENT(DropTarget)

// Writes to a log line what the finger does over it: "+Bin" entering, "-Bin" leaving, "Bin got Gem"
// for a drop.
class HoverLog : public Component, public PointerEnterHandler, public PointerExitHandler, public DropHandler {
    ENGINE_COMPONENT(HoverLog)
public:
    Text* log = nullptr;
    static void describe(TypeBuilder<HoverLog>& t) { t.field("log", &HoverLog::log); }
    void onPointerEnter(const PointerEvent&) override { write("+" + gameObject().name()); }
    void onPointerExit(const PointerEvent&) override { write("-" + gameObject().name()); }
    void onDrop(const PointerEvent& event) override {
        write(gameObject().name() + " got " + event.dragged->name());
    }

private:
    void write(const std::string& entry) { log->setText(log->getText() + " " + entry); }
};
ENGINE_REGISTER_COMPONENT(HoverLog)

// A scroll view that rests on whole pages (each the view's width): a drag of an eighth of a page
// turns to the next page in its direction, then the content glides there.
class PagedView : public ScrollRect {
    ENGINE_COMPONENT(PagedView)
public:
    static void describe(TypeBuilder<PagedView>& t) { ScrollRect::describe(t); }

    void onBeginDrag(const PointerEvent& event) override {
        ScrollRect::onBeginDrag(event);
        startPage_ = gliding_ ? target_ : nearestPage();
        gliding_ = false;
        dragStart_ = event.position;
    }
    void onEndDrag(const PointerEvent& event) override {
        ScrollRect::onEndDrag(event);
        const float pageWidth = transform().worldBounds().size().x;
        const float moved = event.position.x - dragStart_.x;
        const int page = std::abs(moved) > pageWidth / 8 ? startPage_ + (moved < 0 ? 1 : -1) : nearestPage();
        target_ = std::clamp(page, 0, pageCount() - 1);
        gliding_ = true;
    }
    void update() override {
        ScrollRect::update();
        if (!gliding_) return;
        stopMovement();
        const float wanted =
            pageCount() > 1 ? static_cast<float>(target_) / static_cast<float>(pageCount() - 1) : 0;
        const Vec2 now = normalizedPosition();
        const float step = std::min(1.0f, static_cast<float>(frameSeconds()) * 12.0f);
        float next = now.x + (wanted - now.x) * step;
        if (std::abs(wanted - next) < 0.001f) {
            next = wanted;
            gliding_ = false;
        }
        setNormalizedPosition({next, now.y});
    }

private:
    int pageCount() const {
        const float view = transform().worldBounds().size().x;
        const float content = this->content ? this->content->transform().worldBounds().size().x : view;
        return std::max(1, static_cast<int>(std::lround(content / view)));
    }
    int nearestPage() const {
        return static_cast<int>(std::lround(normalizedPosition().x * (pageCount() - 1)));
    }

    Vec2 dragStart_;
    int startPage_ = 0;
    int target_ = 0;
    bool gliding_ = false;
};
ENGINE_REGISTER_COMPONENT(PagedView)

} // namespace
