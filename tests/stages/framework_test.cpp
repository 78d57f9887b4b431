// The pieces every stage script stands on: the slot list, the drag of a slot item with its drop
// reports and its one reset per drag, the handler registration, and the right-end test.
#include "StageTestGame.h"

#include "core/StageManager.h"
#include "stages/ItemSlotDrag.h"
#include "stages/ItemSlotList.h"
#include "stages/StageAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using stage_test::StageTestGame;

namespace {

// A stage with one slot item that records what the hub hands it.
class ProbeStage : public StageAction {
    ENGINE_COMPONENT(ProbeStage)
public:
    ENGINE_FIELD(engine::ObjectHandle, slot);
    ENGINE_OPTIONAL_FIELD(bool, hideOnDrop, false);
    ENGINE_OPTIONAL_FIELD(bool, needsStageManager, false);
    std::vector<std::string> drops;
    int resets = 0;

    void awake() override {
        if (needsStageManager) ensureStageManager();
        itemList.setSlots({slot});
        slot->show(); // as if the item had just been got
    }
    void ItemUseAction(const ItemDrop& drop) override {
        drops.push_back(drop.target + " by " + drop.tag);
        if (hideOnDrop) slot->hide();
    }
    void ResetItemPos() override {
        ++resets;
        StageAction::ResetItemPos();
    }
};
ENGINE_REGISTER_COMPONENT(ProbeStage)

// The item rests in the bar at (138, 160); the way up to Target crosses Other.
std::string dragScene(bool hideOnDrop) {
    return std::string(R"({"objects": [
  {"name": "Manager", "tag": "Manager", "components": [{"type": "ActionManager"},
    {"type": "ProbeStage", "slot": "Canvas/Bar/item", "gameOverlap": "Canvas/Blocker", "hideOnDrop": )") +
           (hideOnDrop ? "true" : "false") + R"(}]},
  {"name": "Canvas", "rect": {"stretch": true}, "children": [
    {"name": "Blocker", "active": false},
    {"name": "Other", "rect": {"pos": [0, 0], "size": [200, 200]}, "components": [{"type": "Image"}, {"type": "Trigger2D"}]},
    {"name": "Target", "rect": {"pos": [0, 400], "size": [300, 300]}, "components": [{"type": "Image"}, {"type": "Trigger2D"}]},
    {"name": "Bar", "rect": {"pos": [0, -800], "size": [1080, 240]}, "components": [{"type": "Image"}], "children": [
      {"name": "item", "tag": "item/key", "rect": {"pos": [-402, 0], "size": [160, 160]},
       "components": [{"type": "Image"}, {"type": "ItemSlotDrag"}, {"type": "Trigger2D", "isBody": true},
                      {"type": "ItemUseCheck"}]}]}]}
]})";
}

struct SlotDrag : ::testing::Test {
    StageTestGame game{StageTestGame::Assets::Scratch};
    ProbeStage* stage = nullptr;

    void open(bool hideOnDrop) {
        game.load("drag", dragScene(hideOnDrop));
        stage = &game.component<ProbeStage>("Manager");
    }
    engine::GameObject& item() { return game.object("Canvas/Bar/item"); }
    engine::Vec2 itemCentre() { return StageTestGame::centre(item()); }
};

} // namespace

TEST_F(SlotDrag, TheItemFollowsTheFingerReportsEachTouchAndIsPutBackOnceWhenLetGo) {
    open(false);
    const engine::Vec2 start = itemCentre();
    const engine::Vec2 grip = start + engine::Vec2{30, -20}; // off centre: the item must not jump
    const engine::Vec2 over = StageTestGame::centre(game.object("Canvas/Target")) + engine::Vec2{30, -20};
    game.drag(grip, over, false);

    EXPECT_EQ(stage->drops, (std::vector<std::string>{"Other by item/key", "Target by item/key"}));
    EXPECT_EQ(stage->resets, 0) << "nothing is put back while the finger is down";
    EXPECT_FLOAT_EQ(itemCentre().x, over.x - 30);
    EXPECT_FLOAT_EQ(itemCentre().y, over.y + 20);

    game.release(over);
    EXPECT_EQ(stage->resets, 1);
    EXPECT_EQ(itemCentre(), start);
    EXPECT_EQ(stage->drops.size(), 2u) << "going home touches nothing anew";
}

TEST_F(SlotDrag, ATapOnTheItemIsNoDrag) {
    open(false);
    game.tap(itemCentre());
    game.drag(itemCentre(), itemCentre() + engine::Vec2{6, 6}); // under the drag threshold
    EXPECT_EQ(stage->resets, 0);
    EXPECT_TRUE(stage->drops.empty());
}

TEST_F(SlotDrag, AnItemUsedWhileHeldIsPutBackOnceAndAtOnce) {
    open(true);
    const engine::Vec2 target = StageTestGame::centre(game.object("Canvas/Target"));
    game.drag(itemCentre(), target, false);
    EXPECT_EQ(stage->drops, (std::vector<std::string>{"Other by item/key"})) << "hidden on its first touch";
    EXPECT_EQ(stage->resets, 1) << "the drag is over once the item is gone";
    game.release(target);
    EXPECT_EQ(stage->resets, 1);
}

TEST_F(SlotDrag, TheHandlersAreRegisteredEachTimeTheScriptBecomesActive) {
    open(false);
    stage->setEnabled(false);
    stage->setEnabled(true);
    game.component<ActionManager>("Manager").ResetItem();
    EXPECT_EQ(stage->resets, 2);
}

TEST(StageScene, OnlyTheObjectTaggedManagerIsTheHub) {
    StageTestGame game{StageTestGame::Assets::Scratch};
    game.load("untagged", R"({"objects": [
      {"name": "Manager", "components": [{"type": "ActionManager"}, {"type": "ProbeStage", "slot": "Canvas/item", "gameOverlap": "Canvas"}]},
      {"name": "Canvas", "rect": {"stretch": true}, "children": [{"name": "item", "components": [{"type": "Image"}]}]}]})");
    game.component<ActionManager>("Manager").ResetItem();
    EXPECT_EQ(game.component<ProbeStage>("Manager").resets, 0);
}

TEST(StageScene, AStagePlayedWithoutAStageManagerMakesOneAndOnlyThen) {
    const auto stageManagers = [](StageTestGame& game) {
        int count = 0;
        game.scenes().visit([&](engine::GameObject& o) {
            count += o.getComponent<StageManager>() ? 1 : 0;
            return true;
        });
        return count;
    };
    const std::string stage = R"({"name": "Stage", "components": [
        {"type": "ProbeStage", "slot": "Canvas/item", "gameOverlap": "Canvas", "needsStageManager": true}]},
      {"name": "Canvas", "rect": {"stretch": true}, "children": [{"name": "item", "components": [{"type": "Image"}]}]})";
    {
        StageTestGame game{StageTestGame::Assets::Scratch};
        game.load("straight", R"({"objects": [)" + stage + "]}");
        EXPECT_EQ(stageManagers(game), 1);
        EXPECT_TRUE(game.scenes().find("StageManager"));
    }
    StageTestGame fromSelect{StageTestGame::Assets::Scratch};
    fromSelect.load("picked",
                    R"({"objects": [{"name": "Keeper", "components": [{"type": "StageManager"}]}, )" + stage +
                        "]}");
    EXPECT_EQ(stageManagers(fromSelect), 1);
}

TEST(SlotList, EntriesFillTheFirstEmptiedSlotAndShowTheirPictureAndTag) {
    StageTestGame game{StageTestGame::Assets::Scratch};
    game.load("slots", R"({"objects": [{"name": "Bar", "children": [
      {"name": "item1", "active": false, "components": [{"type": "Image"}]},
      {"name": "item2", "active": false, "components": [{"type": "Image"}]},
      {"name": "item3", "active": false, "components": [{"type": "Image"}]}]}]})");
    ItemSlotList list;
    list.setSlots({&game.object("Bar/item1"), &game.object("Bar/item2"), &game.object("Bar/item3")});
    list.addKnownItem("item/banana1", {"pics/banana"});
    list.addKnownItem("item/banana2", {"pics/banana"});
    list.addKnownItem("item/drink", {"pics/drink"});

    struct Step {
        const char* label;
        bool add; // else delete
        const char* entry;
        std::vector<std::string> list;
        const char* slots; // each slot: tag when shown, "-" when hidden
    };
    const std::string NONE(ItemSlotList::ITEM_NONE);
    const Step steps[] = {
        {"the first item takes slot 1", true, "item/banana1", {"item/banana1"}, "item/banana1 - -"},
        {"the next one slot 2",
         true,
         "item/drink",
         {"item/banana1", "item/drink"},
         "item/banana1 item/drink -"},
        {"a used item empties its slot", false, "item/banana1", {NONE, "item/drink"}, "- item/drink -"},
        {"an emptied slot is filled first",
         true,
         "item/banana2",
         {"item/banana2", "item/drink"},
         "item/banana2 item/drink -"},
        {"an entry the stage does not know changes no slot",
         true,
         "item/other",
         {"item/banana2", "item/drink", "item/other"},
         "item/banana2 item/drink -"},
        {"past the last slot the last one is reused",
         true,
         "item/banana1",
         {"item/banana2", "item/drink", "item/other", "item/banana1"},
         "item/banana2 item/drink item/banana1"},
        {"one name held twice",
         true,
         "item/banana1",
         {"item/banana2", "item/drink", "item/other", "item/banana1", "item/banana1"},
         "item/banana2 item/drink item/banana1"},
        {"is emptied twice by one use",
         false,
         "item/banana1",
         {"item/banana2", "item/drink", "item/other", NONE, NONE},
         "item/banana2 item/drink -"},
    };
    for (const Step& step : steps) {
        if (step.add)
            list.addItem(step.entry);
        else
            list.deleteItem(step.entry);
        std::string slots;
        for (const char* name : {"Bar/item1", "Bar/item2", "Bar/item3"}) {
            const engine::GameObject& slot = game.object(name);
            slots += (slots.empty() ? "" : " ") + (slot.activeSelf() ? slot.tag() : std::string("-"));
        }
        EXPECT_EQ(list.entries(), step.list) << step.label;
        EXPECT_EQ(slots, step.slots) << step.label;
    }
    EXPECT_EQ(game.picture("Bar/item2").path, "pics/drink");
}

TEST(SlotList, SlotsGoHomeAllOneOrByATestAndAnEntryIsFoundInTheLastSlotHoldingIt) {
    StageTestGame game{StageTestGame::Assets::Scratch};
    game.load("homes", R"({"objects": [{"name": "Bar", "children": [
      {"name": "item1", "rect": {"pos": [-400, 0]}, "components": [{"type": "Image"}]},
      {"name": "item2", "rect": {"pos": [-200, 0]}, "components": [{"type": "Image"}]},
      {"name": "item3", "rect": {"pos": [0, 0]}, "components": [{"type": "Image"}]}]}]})");
    const char* const names[] = {"Bar/item1", "Bar/item2", "Bar/item3"};
    ItemSlotList list;
    list.setSlots({&game.object(names[0]), &game.object(names[1]), &game.object(names[2])});
    for (const char* name : names)
        EXPECT_FALSE(game.object(name).activeSelf()) << name << " is hidden until its item is got";

    const auto scatter = [&] {
        for (const char* name : names)
            game.object(name).transform().setLocalPosition({300, 300});
    };
    const auto atHome = [&] {
        std::string homes;
        for (const char* name : names)
            homes += game.object(name).transform().localPosition() == engine::Vec2{300, 300} ? "-" : "h";
        return homes;
    };
    scatter();
    list.putBack();
    EXPECT_EQ(atHome(), "hhh");
    EXPECT_EQ(game.object("Bar/item2").transform().localPosition(), (engine::Vec2{-200, 0}));
    scatter();
    list.putBack(1);
    EXPECT_EQ(atHome(), "-h-");
    scatter();
    list.putBackIf([](std::size_t slot) { return slot != 1; });
    EXPECT_EQ(atHome(), "h-h");

    list.addKnownItem("item/bear_l", {"pics/bear"});
    list.addKnownItem("item/icon", {"pics/icon"});
    EXPECT_EQ(&list.slotOf("item/bear_l"), &game.object("Bar/item1")) << "nothing held: the first slot";
    for (const char* entry : {"item/icon", "item/bear_l", "item/icon", "item/bear_l"})
        list.addItem(entry);
    EXPECT_EQ(&list.slotOf("item/icon"), &game.object("Bar/item3"));
    EXPECT_EQ(&list.slotOf("item/bear_l"), &game.object("Bar/item3")) << "past the last slot, the last one";
    list.deleteItem("item/bear_l");
    EXPECT_EQ(&list.slotOf("item/bear_l"), &game.object("Bar/item1"));
    EXPECT_TRUE(list.holds("item/icon"));
    EXPECT_FALSE(list.holds("item/bear_l"));
}

TEST(StagePages, TheRightEndIsOneUpToAFewFloatSteps) {
    struct Case {
        float position;
        bool atEnd;
    };
    const Case cases[] = {{1.0f, true},          {1.0f - 1e-7f, true}, {1.0f + 1e-7f, true},
                          {1.0f - 1e-5f, false}, {0.991f, false},      {0.5f, false}};
    for (const Case& c : cases)
        EXPECT_EQ(approximately(1.0f, c.position), c.atEnd) << c.position;
}
