// Trigger overlaps: one report per beginning, in a stable order, only where a body moves.
#include "../fixtures/input/SceneHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using input_test::SceneHarness;

namespace {

std::vector<std::string> reports;

class TriggerProbe : public Component, public TriggerHandler {
    ENGINE_COMPONENT(TriggerProbe)
public:
    bool hideOther = false;
    static void describe(TypeBuilder<TriggerProbe>& t) { t.field("hideOther", &TriggerProbe::hideOther); }
    void onTriggerEnter2D(Trigger2D& self, Trigger2D& other) override {
        reports.push_back(self.gameObject().name() + ">" + other.gameObject().name());
        if (hideOther) other.gameObject().hide();
    }
};
ENGINE_REGISTER_COMPONENT(TriggerProbe)

// 100 × 100 squares along the bottom; the window and the shelf overlap from the start.
// Far's collider is a 20 × 20 square 300 units left of its own rectangle's centre.
constexpr const char* ROOM = R"({"objects": [
    {"name": "Item", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [100, 100]},
     "components": [{"type": "Trigger2D", "isBody": true}, {"type": "TriggerProbe"}]},
    {"name": "Image_door", "rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [300, 0], "size": [100, 100]},
     "components": [{"type": "Trigger2D"}, {"type": "TriggerProbe"}]},
    {"name": "Image_window", "rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [500, 0], "size": [100, 100]},
     "components": [{"type": "Trigger2D"}, {"type": "TriggerProbe"}]},
    {"name": "Shelf", "rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [550, 0], "size": [100, 100]},
     "components": [{"type": "Trigger2D"}, {"type": "TriggerProbe"}]},
    {"name": "Far", "rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [800, 800], "size": [100, 100]},
     "components": [{"type": "Trigger2D", "size": [20, 20], "offset": [-300, 0]}, {"type": "TriggerProbe"}]}]})";

using Reports = std::vector<std::string>;

struct Overlaps : SceneHarness {
    void SetUp() override {
        SceneHarness::SetUp();
        reports.clear();
        loadText(ROOM);
    }
    // Moves the item to x (its left edge), one step a frame.
    void slideItemTo(float x, float step = 50.0f) {
        RectTransform& t = object("Item").transform();
        while (t.anchoredPosition().x != x) {
            const float from = t.anchoredPosition().x;
            const float next = from < x ? std::min(x, from + step) : std::max(x, from - step);
            t.setAnchoredPosition({next, t.anchoredPosition().y});
            frame();
        }
    }
};

} // namespace

TEST_F(Overlaps, EachBeginningIsReportedOnceToBothSidesInOrder) {
    frame();
    EXPECT_EQ(reports, Reports{}); // the window and the shelf overlap, but neither moves

    slideItemTo(700);
    EXPECT_EQ(reports, (Reports{"Item>Image_door", "Image_door>Item", "Item>Image_window",
                                "Image_window>Item", "Item>Shelf", "Shelf>Item"}));
    slideItemTo(0, 1000);
    reports.clear();
    slideItemTo(250); // back over the door: it begins anew
    EXPECT_EQ(reports, (Reports{"Item>Image_door", "Image_door>Item"}));

    // touching several in one move: in hierarchy order
    reports.clear();
    slideItemTo(0, 1000);
    object("Item").transform().setSizeDelta({300, 100});
    slideItemTo(300, 1000);
    EXPECT_EQ(reports, (Reports{"Item>Image_door", "Image_door>Item", "Item>Image_window",
                                "Image_window>Item", "Item>Shelf", "Shelf>Item"}));

    // the size and offset fields place the collider, not the object's rectangle
    reports.clear();
    object("Item").transform().setSizeDelta({100, 100});
    object("Item").transform().setAnchoredPosition({520, 800});
    frame();
    EXPECT_EQ(reports, (Reports{"Item>Far", "Far>Item"}));

    // a still collider that becomes a body meets its neighbour
    reports.clear();
    object("Shelf").getComponent<Trigger2D>()->isBody = true;
    frame();
    EXPECT_EQ(reports, (Reports{"Image_window>Shelf", "Shelf>Image_window"}));
}

TEST_F(Overlaps, HiddenDisabledOrDestroyedCollidersEndTheirOverlaps) {
    slideItemTo(250);
    ASSERT_EQ(reports.size(), 2u);
    GameObject& door = object("Image_door");
    for (int round = 0; round < 2; ++round) {
        reports.clear();
        if (round == 0)
            door.hide();
        else
            door.getComponent<Trigger2D>()->setEnabled(false);
        frame();
        if (round == 0)
            door.show();
        else
            door.getComponent<Trigger2D>()->setEnabled(true);
        frame();
        EXPECT_EQ(reports, (Reports{"Item>Image_door", "Image_door>Item"})) << "round " << round;
    }

    // a handler that hides what it touched: the other side's report is dropped
    reports.clear();
    object("Item").getComponent<TriggerProbe>()->hideOther = true;
    slideItemTo(450);
    EXPECT_EQ(reports, (Reports{"Item>Image_window"}));

    // destroyed while overlapping: gone without a trace
    reports.clear();
    object("Item").getComponent<TriggerProbe>()->hideOther = false;
    slideItemTo(500);
    ASSERT_EQ(reports, (Reports{"Item>Shelf", "Shelf>Item"}));
    destroy(object("Shelf"));
    frame();
    frame();
    EXPECT_EQ(physics.overlapCount(), 0u);
}
