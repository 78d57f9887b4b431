// Hit testing and the dispatch of taps, presses, drags, swipes, keys, hover and drops.
#include "../fixtures/input/SceneHarness.h"

#include "engine/input/BackKey.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

using namespace engine;
using input_test::SceneHarness;

namespace {

std::vector<std::string> events;

// Records what a finger does to it.
class InputProbe : public Component, public DragHandler, public PointerClickHandler {
    ENGINE_COMPONENT(InputProbe)
public:
    void onBeginDrag(const PointerEvent& e) override {
        events.push_back("begin@" + std::to_string(int(e.position.x)));
    }
    void onDrag(const PointerEvent&) override { events.push_back("drag"); }
    void onEndDrag(const PointerEvent&) override { events.push_back("end"); }
    void onPointerClick(const PointerEvent&) override { events.push_back("click"); }
};
ENGINE_REGISTER_COMPONENT(InputProbe)

// Records the finger coming over it, leaving it and dropping something on it.
class HoverProbe : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public DropHandler {
    ENGINE_COMPONENT(HoverProbe)
public:
    void onPointerEnter(const PointerEvent&) override { events.push_back("enter " + gameObject().name()); }
    void onPointerExit(const PointerEvent& e) override {
        events.push_back("exit " + gameObject().name() + (e.dragged ? " dragging" : ""));
    }
    void onDrop(const PointerEvent& e) override {
        events.push_back("drop " + gameObject().name() + " " + (e.dragged ? e.dragged->name() : "?"));
    }
};
ENGINE_REGISTER_COMPONENT(HoverProbe)

// Follows the finger while dragged.
class Carried : public Component, public DragHandler {
    ENGINE_COMPONENT(Carried)
public:
    void onBeginDrag(const PointerEvent& e) override { transform().setPosition(e.position); }
    void onDrag(const PointerEvent& e) override { transform().setPosition(e.position); }
    void onEndDrag(const PointerEvent&) override {}
};
ENGINE_REGISTER_COMPONENT(Carried)

// A panel that answers the back key in code.
class BackProbe : public Component, public BackKeyHandler {
    ENGINE_COMPONENT(BackProbe)
public:
    static void describe(TypeBuilder<BackProbe>&) {}
    void onBackKey(InputSystem&) override { events.push_back(gameObject().path()); }
};
ENGINE_REGISTER_COMPONENT(BackProbe)

struct Input : SceneHarness {
    void SetUp() override {
        SceneHarness::SetUp();
        events.clear();
    }
    std::string pathAt(Vec2 p) const {
        const GameObject* o = input.hitTest(p);
        return o ? o->path() : "";
    }
};

} // namespace

TEST_F(Input, TapsGoToTheTopmostTargetThatTakesThem) {
    load("taps");
    std::vector<std::string> clicked;
    scenes.visit([&](GameObject& o) {
        if (auto* button = o.getComponent<Button>())
            button->addTapAction("record", [&clicked, path = o.path()] { clicked.push_back(path); });
        return true;
    });
    struct Case {
        const char* label;
        Vec2 at;
        std::string clicked; // empty: no button runs
        std::string hit;
    };
    const Case cases[] = {
        {"a plain button", {75, 175}, "Canvas/Plain/Button", "Canvas/Plain/Button"},
        {"a clear image laid over it", {275, 175}, "", "Canvas/Clear/Blocker"},
        {"a blocker in a group letting taps through",
         {475, 175},
         "Canvas/PassThrough/Button",
         "Canvas/PassThrough/Button"},
        {"a hidden blocker", {675, 175}, "Canvas/Hidden/Button", "Canvas/Hidden/Button"},
        {"a blocker that takes no taps", {875, 175}, "Canvas/NoRaycast/Button", "Canvas/NoRaycast/Button"},
        {"the label inside a button", {75, 475}, "Canvas/Label/Button", "Canvas/Label/Button/Label"},
        {"a button switched off", {275, 475}, "", "Canvas/Off/Button"},
        {"a group switched off", {475, 475}, "", "Canvas/GroupOff/Button"},
        {"inside the mask", {675, 475}, "Canvas/Clipped/Button", "Canvas/Clipped/Button"},
        {"outside the mask", {675, 350}, "", "Low"},
        {"inside the turned square", {935, 475}, "Canvas/Rotated/Button", "Canvas/Rotated/Button"},
        {"outside the turned square, inside its bounds", {920, 520}, "", "Low"},
        {"under a canvas sorted above, listed first", {75, 775}, "", "Top/Cover"},
        {"in a fully transparent group", {275, 775}, "Canvas/Faded/Button", "Canvas/Faded/Button"},
        {"a hidden button", {475, 775}, "", "Low"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        clicked.clear();
        EXPECT_EQ(pathAt(c.at), c.hit);
        const GameObject* target = input.clickTargetAt(c.at);
        EXPECT_EQ(target ? target->path() : "", c.clicked);
        tap(c.at);
        EXPECT_EQ(clicked,
                  c.clicked.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.clicked});
    }
}

TEST_F(Input, ReleasingOffTheButtonIsNoTap) {
    load("taps");
    int taps = 0;
    object("Canvas/Plain/Button").getComponent<Button>()->addTapAction("count", [&] { ++taps; });
    down({75, 175});
    move({75, 400});
    up({75, 400});
    EXPECT_EQ(taps, 0);
}

TEST_F(Input, AHeldButtonIsReleasedWhereverTheFingerLifts) {
    loadText(R"({"objects": [{"name": "Pad", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [200, 200]},
                 "components": [{"type": "Image"}, {"type": "HoldButton"}],
                 "children": [{"name": "Arrow", "components": [{"type": "Image"}]}]}]})");
    GameObject& pad = object("Pad");
    auto* hold = pad.getComponent<HoldButton>();
    hold->onPress.push_back({"press", "", [] { events.push_back("press"); }});
    hold->onRelease.push_back({"release", "", [] { events.push_back("release"); }});
    EXPECT_EQ(input.pressTargetAt({100, 100}), &pad); // through the arrow on top
    EXPECT_EQ(input.pressTargetAt({500, 500}), nullptr);

    down({100, 100});
    EXPECT_TRUE(hold->isHeld());
    move({600, 600});
    frame();
    EXPECT_TRUE(hold->isHeld());
    up({600, 600});
    EXPECT_FALSE(hold->isHeld());
    EXPECT_EQ(events, (std::vector<std::string>{"press", "release"}));
}

TEST_F(Input, ADragBeginsPastTheThresholdOnceAndCancelsTheTap) {
    loadText(R"({"objects": [{"name": "Item", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [200, 200]},
                 "components": [{"type": "InputProbe"}],
                 "children": [{"name": "Picture", "rect": {"stretch": true}, "components": [{"type": "Image"}]}]}]})");
    down({100, 100});
    move({110, 100});                                     // inside the threshold
    input.pointerDown({150, 150}, screen({150, 150}), 2); // a second finger: ignored
    input.pointerUp({150, 150}, screen({150, 150}), 2);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(input.isDragging());
    move({125, 100});
    move({160, 100});
    up({160, 100});
    EXPECT_EQ(events, (std::vector<std::string>{"begin@125", "drag", "drag", "end"}));

    events.clear();
    down({100, 100});
    move({115, 100});
    up({115, 100});
    EXPECT_EQ(events, (std::vector<std::string>{"click"}));

    // an object that goes away mid-drag hears nothing more, and nothing breaks
    events.clear();
    down({100, 100});
    move({200, 100});
    destroy(object("Item"));
    frame();
    move({300, 100});
    up({300, 100});
    EXPECT_EQ(events, (std::vector<std::string>{"begin@200", "drag"}));
    EXPECT_FALSE(input.isPointerDown());
}

TEST_F(Input, AQuickLongTravelIsASwipeInScreenPixels) {
    load("taps");
    std::vector<Vec2> swipes;
    Subscription listening = input.onSwipe([&](Vec2 delta) { swipes.push_back(delta); });
    struct Case {
        const char* label;
        Vec2 from, to;
        int frames;
        bool swipe;
    };
    const Case cases[] = {
        {"quick, leftwards", {800, 960}, {500, 960}, 5, true},
        {"quick, upwards", {540, 800}, {540, 1100}, 5, true},
        {"slow", {800, 960}, {500, 960}, 40, false},
        {"short", {800, 960}, {740, 960}, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        swipes.clear();
        drag(c.from, c.to, c.frames);
        ASSERT_EQ(swipes.size(), c.swipe ? 1u : 0u);
        if (c.swipe) {
            EXPECT_EQ(swipes[0], screen(c.to) - screen(c.from));
        }
    }
    EXPECT_EQ(screen({0, 100}) - screen({0, 0}), (Vec2{0, -100})); // up the canvas is up the screen
    listening.reset();
    swipes.clear();
    drag({800, 960}, {500, 960}, 5);
    EXPECT_TRUE(swipes.empty());
}

TEST_F(Input, KeysReachTheirListenersInOrder) {
    for (const char* name :
         {"escape", "back", "up", "down", "left", "right", "a", "b", "enter", "space", "backspace"}) {
        const auto key = keyFromName(name);
        ASSERT_TRUE(key) << name;
        EXPECT_EQ(keyName(*key), name);
    }
    EXPECT_FALSE(keyFromName("tab"));

    std::vector<std::string> heard;
    Subscription first, second, late;
    first = input.onKey([&](Key k) {
        heard.push_back("first " + std::string(keyName(k)));
        first.reset(); // hears once
        late = input.onKey([&](Key k2) { heard.push_back("late " + std::string(keyName(k2))); });
    });
    second = input.onKey([&](Key k) { heard.push_back("second " + std::string(keyName(k))); });
    input.keyPressed(Key::Back);
    input.keyPressed(Key::Escape);
    EXPECT_EQ(heard, (std::vector<std::string>{"first back", "second back", "second escape", "late escape"}));
}

TEST_F(Input, TheBackKeyGoesToTheTopmostOpenHandlerAndOnlyWhereAFingerCouldTap) {
    struct Case {
        const char* label;
        std::vector<const char*> shown;
        std::string answers; // empty: nothing runs
        const char* untappable = nullptr;
        bool fingerDown = false;
    };
    const Case cases[] = {
        {"nothing open: the screen's own way back", {}, "Screen/Home"},
        {"a panel", {"Screen/PanelA"}, "Screen/PanelA/Close"},
        {"a panel over a panel: the upper one", {"Screen/PanelA", "Screen/PanelB"}, "Screen/PanelB/Close"},
        {"a handler in code over a panel", {"Screen/PanelA", "Screen/Lesson"}, "Screen/Lesson"},
        {"a tap blocker over the way back", {"Screen/Blocker"}, ""},
        {"the topmost cannot close yet: nothing falls through",
         {"Screen/PanelA", "Screen/PanelB"},
         "",
         "Screen/PanelB/Close"},
        {"a finger on the screen", {"Screen/PanelA"}, "", nullptr, true},
    };
    for (const Key key : {Key::Escape, Key::Back})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.label) + ", " + std::string(keyName(key)));
            load("back");
            events.clear();
            scenes.visit([](GameObject& o) {
                if (auto* button = o.getComponent<Button>())
                    button->addTapAction("record", [path = o.path()] { events.push_back(path); });
                return true;
            });
            for (const char* path : c.shown)
                object(path).show();
            if (c.untappable) object(c.untappable).getComponent<Button>()->setInteractable(false);
            if (c.fingerDown) down({900, 900});
            input.keyPressed(key);
            EXPECT_EQ(events, c.answers.empty() ? std::vector<std::string>{} : std::vector{c.answers});
            if (c.fingerDown) up({900, 900});
        }
}

// ---- hover and drop (fixture hover.json: Room holds targets A and B, B has a Handle; Item lies
// in the Slot below and carries a Label) ----

struct Hover : Input {
    static constexpr Vec2 ITEM{100, 200};
    static constexpr Vec2 IN_A{200, 750};
    static constexpr Vec2 IN_ROOM{450, 750};
    static constexpr Vec2 IN_B{750, 800};
    static constexpr Vec2 ON_HANDLE{650, 700};

    void SetUp() override {
        Input::SetUp();
        load("hover");
    }
    // The finger goes down at the first point and travels through the others in small steps.
    void travel(std::initializer_list<Vec2> points) {
        const Vec2* from = points.begin();
        down(*from);
        for (const Vec2* to = from + 1; to != points.end(); from = to++)
            for (int i = 1; i <= 8; ++i)
                move(*from + (*to - *from) * (static_cast<float>(i) / 8.0f));
    }
};

TEST_F(Hover, ADraggedItemTellsWhatItEntersLeavesAndIsDroppedOn) {
    travel({ITEM, IN_A, IN_ROOM, IN_B});
    up(IN_B);
    EXPECT_EQ(events,
              (std::vector<std::string>{"enter Item", "exit Item dragging", "enter Room", "enter A",
                                        "exit A dragging", "enter B", "drop B Item", "exit B", "exit Room"}))
        << "the item and its label are looked through once it is dragged; the parent stays entered";
}

TEST_F(Hover, ADropOnAChildGoesToTheNearestDropTargetAbove) {
    travel({ITEM, ON_HANDLE});
    events.clear();
    up(ON_HANDLE);
    EXPECT_EQ(events, (std::vector<std::string>{"drop B Item", "exit B", "exit Room"}));
}

TEST_F(Hover, NoDropWithoutADragOrOnceTheDragIsOff) {
    struct Case {
        const char* label;
        std::function<void(Hover&)> act;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"a tap: entered and left, nothing dropped",
         [](Hover& h) { h.tap(IN_A); },
         {"enter Room", "enter A", "exit A", "exit Room"}},
        {"a drag called off",
         [](Hover& h) {
             h.travel({ITEM, IN_B});
             h.input.cancelPointer();
         },
         {"enter Item", "exit Item dragging", "enter Room", "enter B", "exit B", "exit Room"}},
        {"the item put away before the finger lifts",
         [](Hover& h) {
             h.travel({ITEM, IN_B});
             h.object("Canvas/Slot/Item").hide();
             h.up(IN_B);
         },
         {"enter Item", "exit Item dragging", "enter Room", "enter B", "exit B", "exit Room"}},
        {"a target hidden under the finger hears nothing more",
         [](Hover& h) {
             h.travel({ITEM, IN_B});
             h.object("Canvas/Room/B").hide();
             h.move(IN_B + Vec2{1, 0});
             h.up(IN_B);
         },
         {"enter Item", "exit Item dragging", "enter Room", "enter B", "drop Room Item", "exit Room"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        load("hover");
        events.clear();
        c.act(*this);
        EXPECT_EQ(events, c.heard);
        EXPECT_FALSE(input.isPointerDown());
    }
}
