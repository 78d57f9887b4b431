// The scroll view: following drags, gliding, rubber-band ends, normalized positions, and the
// hooks a paging view builds on.
#include "../fixtures/input/SceneHarness.h"

#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using input_test::SceneHarness;

namespace {

// A scroll view subclass as a paging view writes one: it hears the drag's ends and places the
// content after the base's step each frame.
class PagingProbe : public ScrollRect {
    ENGINE_COMPONENT(PagingProbe)
public:
    std::vector<std::string> log;
    int moved = 0;

    static void describe(TypeBuilder<PagingProbe>& t) {
        ScrollRect::describe(t);
        t.handler("onMoved", &PagingProbe::onMoved);
    }
    void onMoved() { ++moved; }
    void onBeginDrag(const PointerEvent& e) override {
        ScrollRect::onBeginDrag(e);
        log.push_back(isDragging() ? "begin while dragging" : "begin");
    }
    void onEndDrag(const PointerEvent& e) override {
        ScrollRect::onEndDrag(e);
        log.push_back(isDragging() ? "end while dragging" : "end");
    }
    // Once let go, it holds the middle, as a paging view holds its page.
    void update() override {
        ScrollRect::update();
        if (!isDragging()) setNormalizedPosition({0.5f, 0.0f});
    }
};
ENGINE_REGISTER_COMPONENT(PagingProbe)

// A 1000 × 500 window at (40, 200) over a 3000 wide strip with a button near its left end,
// and a 1000 × 500 column over a 1500 high strip above it.
std::string scrollScene(const std::string& type, const std::string& fields) {
    return R"({"objects": [{"name": "Canvas", "rect": {"stretch": true}, "children": [
        {"name": "Scroll View", "rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [40, 200], "size": [1000, 500]},
         "components": [{"type": "Image"}, {"type": "RectMask"},
                        {"type": ")" +
           type + R"(", "content": "Canvas/Scroll View/Content", "vertical": false)" + fields + R"(}],
         "children": [{"name": "Content", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [3000, 500]},
           "children": [{"name": "Button", "rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [100, 100], "size": [200, 200]},
                         "components": [{"type": "Image"}, {"type": "Button"}]}]}]},
        {"name": "Column", "rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [40, 1000], "size": [1000, 500]},
         "components": [{"type": "Image"}, {"type": "ScrollRect", "content": "Canvas/Column/Content", "horizontal": false}],
         "children": [{"name": "Content", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [1000, 1500]}}]}]}]})";
}

constexpr Vec2 BUTTON_CENTRE{240, 400};

struct Scroll : SceneHarness {
    ScrollRect* view = nullptr;
    RectTransform* content = nullptr;

    void open(const std::string& fields = "", const std::string& type = "ScrollRect") {
        loadText(scrollScene(type, fields));
        view = dynamic_cast<ScrollRect*>(object("Canvas/Scroll View").getComponentByTypeName(type));
        content = &object("Canvas/Scroll View/Content").transform();
        ASSERT_NE(view, nullptr);
    }
    float contentX() const { return content->anchoredPosition().x; }
    // Frames until the view rests; false when it does not within ten seconds.
    bool settle() {
        for (int i = 0; i < 600; ++i) {
            if (!view->isMoving()) return true;
            frame();
        }
        return false;
    }
};

} // namespace

TEST_F(Scroll, ADragStartedOnAButtonScrollsTheViewAndIsNoTap) {
    open();
    int taps = 0;
    object("Canvas/Scroll View/Content/Button").getComponent<Button>()->addTapAction("count", [&] {
        ++taps;
    });
    drag(BUTTON_CENTRE, BUTTON_CENTRE + Vec2{-300, 0}, 6);
    EXPECT_EQ(taps, 0);
    // it follows from where the drag began, one 50-unit step past the press
    EXPECT_NEAR(contentX(), -250.0f, 1e-3f);
    EXPECT_FALSE(view->isDragging());
    EXPECT_LT(view->velocity().x, 0.0f);
    EXPECT_EQ(view->velocity().y, 0.0f);
}

TEST_F(Scroll, AFlingGlidesOnSlowingDownUntilItRests) {
    open();
    drag(BUTTON_CENTRE, BUTTON_CENTRE + Vec2{-300, 0}, 6);
    const float released = contentX();
    EXPECT_TRUE(ScrollRect::anyMoving()); // the frame loop must not wait for input now
    ASSERT_TRUE(settle());
    EXPECT_LT(contentX(), released - 100.0f);
    EXPECT_EQ(view->velocity(), Vec2{});
    EXPECT_FALSE(ScrollRect::anyMoving());

    // a finger going down on a gliding view stops it there
    drag(BUTTON_CENTRE + Vec2{400, 0}, BUTTON_CENTRE + Vec2{100, 0}, 6);
    frame();
    ASSERT_NE(view->velocity().x, 0.0f);
    down({500, 400});
    EXPECT_EQ(view->velocity(), Vec2{});
    const float stopped = contentX();
    frame();
    EXPECT_EQ(contentX(), stopped);
    up({500, 400});
}

TEST_F(Scroll, EndsStretchLikeARubberBandAndSpringBack) {
    struct Case {
        const char* label;
        std::string fields;
        float startNormalized;
        float dragBy;
        float endX; // where the content comes to rest
    };
    const Case cases[] = {
        {"past the left end", "", 0.0f, 300.0f, 0.0f},
        {"past the right end", "", 1.0f, -300.0f, -2000.0f},
        {"past the left end, without inertia", R"(, "inertia": false)", 0.0f, 300.0f, 0.0f},
        {"hard ends", R"(, "elastic": false)", 0.0f, 300.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        open(c.fields);
        view->setNormalizedPosition({c.startNormalized, 0});
        const float start = contentX();
        const bool elastic = view->elastic;
        down({500, 400});
        for (int i = 1; i <= 6; ++i) {
            move({500 + c.dragBy * float(i) / 6.0f, 400});
            frame();
        }
        const float stretch = contentX() - start;
        if (elastic) {
            // it goes past the end, but less far than the finger did
            EXPECT_GT(std::abs(stretch), 0.0f);
            EXPECT_LT(std::abs(stretch), std::abs(c.dragBy) * 0.6f);
        } else {
            EXPECT_EQ(stretch, 0.0f);
        }
        up({500 + c.dragBy, 400});
        ASSERT_TRUE(settle());
        EXPECT_NEAR(contentX(), c.endX, 1e-3f);
        EXPECT_EQ(view->velocity(), Vec2{});
        EXPECT_NEAR(view->normalizedPosition().x, c.startNormalized, 1e-5f);
    }
}

TEST_F(Scroll, NormalizedPositionsRunFromEdgeToEdge) {
    open();
    auto& column = *object("Canvas/Column").getComponent<ScrollRect>();
    RectTransform& columnContent = object("Canvas/Column/Content").transform();
    struct Case {
        Vec2 normalized;
        float x; // the strip's left edge from the window's
        float y; // the column's bottom edge from the window's
    };
    // each moves it, from where the one before left it
    for (const Case c : {Case{{0.5f, 0.5f}, -1000, -500}, Case{{1, 1}, -2000, -1000}, Case{{0, 0}, 0, 0}}) {
        view->setVelocity({50, 0});
        view->setNormalizedPosition(c.normalized);
        column.setNormalizedPosition(c.normalized);
        EXPECT_NEAR(contentX(), c.x, 1e-3f);
        EXPECT_NEAR(columnContent.anchoredPosition().y, c.y, 1e-3f);
        EXPECT_NEAR(view->normalizedPosition().x, c.normalized.x, 1e-5f);
        EXPECT_NEAR(column.normalizedPosition().y, c.normalized.y, 1e-5f);
        EXPECT_EQ(view->velocity().x, 0.0f); // placing it stops a glide
    }
    // a strip no taller than its window reads 0 on that axis
    EXPECT_EQ(view->normalizedPosition().y, 0.0f);
}

TEST_F(Scroll, ASubclassHearsTheDragEndsAndPlacesTheContentAfterTheBaseStep) {
    open(R"(, "onValueChanged": ["PagingProbe.onMoved"])", "PagingProbe");
    auto& probe = static_cast<PagingProbe&>(*view);
    frame();
    frame();
    EXPECT_NEAR(contentX(), -1000.0f, 1e-3f);
    probe.moved = 0;
    drag(BUTTON_CENTRE, BUTTON_CENTRE + Vec2{-300, 0}, 6);
    EXPECT_EQ(probe.log, (std::vector<std::string>{"begin while dragging", "end"}));
    EXPECT_EQ(probe.moved, 5); // each frame of the drag that moved it (the first only began it)
    frame();
    // the fling's glide gives way to the subclass's placing, which stops it
    EXPECT_NEAR(contentX(), -1000.0f, 1e-3f);
    EXPECT_EQ(view->velocity(), Vec2{});
    const int moved = probe.moved;
    for (int i = 0; i < 10; ++i)
        frame();
    EXPECT_EQ(probe.moved, moved + 1); // the move back is reported on the next frame, then nothing
}
