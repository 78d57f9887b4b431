// Item ownership and the pop-up, the reset and drop lists of ActionManager, and the drop reports
// of a dragged item.
#include "CoreTestGame.h"

#include "core/ActionManager.h"
#include "core/DragObject.h"
#include "core/ItemManager.h"
#include "core/ItemUseCheck.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using core_test::CoreTestGame;

namespace {

// ---- ownership and the pop-up ----

constexpr const char* POP_SCENE = R"({"objects": [
  {"name": "Manager", "tag": "Manager", "components": [
    {"type": "ItemManager", "itemPopPanel": "Canvas/ItemPop", "itemPopupImage": "Canvas/ItemPop/itemPopupImage"}]},
  {"name": "Canvas", "children": [
    {"name": "ItemPop", "active": false, "children": [
      {"name": "itemPopupImage", "components": [{"type": "Image"}]}]}]}
]})";

struct ItemsOwnership : ::testing::Test {
    CoreTestGame game;
    ItemManager* items = nullptr;

    void SetUp() override {
        game.load("items", POP_SCENE);
        items = game.object("Manager").getComponent<ItemManager>();
        ASSERT_NE(items, nullptr);
    }
    engine::GameObject& panel() { return *items->itemPopPanel.get(); }
    const engine::Sprite& picture() {
        return items->itemPopupImage->getComponent<engine::Image>()->getSprite();
    }
    int count() { return game.store().getInt("ITEM_COUNT", -1); }
};

TEST_F(ItemsOwnership, TheKeyIsOwnedFromTheStartAndIsNeverCountedNorStored) {
    EXPECT_TRUE(ItemManager::checkItemOwnStatus("m05_key_POP"));
    items->getItemPopup("m05_key_POP");
    ItemManager::getItemNonPop("m05_key_POP");
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_EQ(count(), -1); // not even written as 0
    EXPECT_FALSE(game.store().hasKey("ITEM_OWN_m05_key_POP"));
}

TEST_F(ItemsOwnership, AnItemCountsOnceHoweverOftenItIsGot) {
    items->getItemPopup("m13_rod_POP");
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(game.store().getInt("ITEM_OWN_m13_rod_POP"), 1);

    items->hideItemPop();
    EXPECT_FALSE(panel().activeSelf());
    items->getItemPopup("m13_rod_POP"); // a retry: the pop-up again, no count
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_EQ(count(), 1);

    items->hideItemPop();
    ItemManager::getItemNonPop("m13_rod_POP"); // owned: nothing at all changes
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_EQ(count(), 1);

    ItemManager::getItemNonPop("m18_banana_POP");
    EXPECT_EQ(count(), 2);
    EXPECT_TRUE(ItemManager::hasItem("m18_banana_POP"));
}

TEST_F(ItemsOwnership, AnItemWithPicturesPerLanguageCountsOncePerLanguage) {
    for (const char* got : {"m71_wakame_POP", "m71_wakame_POP_EN", "m71_wakame_POP_EN", "m71_wakame_POP_KO"})
        ItemManager::getItemNonPop(got);
    EXPECT_EQ(count(), 3);
    EXPECT_TRUE(ItemManager::checkItemOwnStatus("m71_wakame_POP_KO"));
    EXPECT_FALSE(ItemManager::checkItemOwnStatus("m71_wakame_POP_ZH"));
}

TEST_F(ItemsOwnership, AMissingPictureLeavesThePopUpEmptyButStillShowsAndRecordsTheItem) {
    game.writeAsset("newimages/popitem/m13_rod_POP.png");
    items->getItemPopup("m13_rod_POP");
    EXPECT_EQ(picture().path, "newimages/popitem/m13_rod_POP");

    items->hideItemPop();
    items->getItemPopup("m999_missing_POP");
    EXPECT_TRUE(picture().empty()); // not the rod's picture left over
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_TRUE(ItemManager::checkItemOwnStatus("m999_missing_POP"));
    EXPECT_EQ(count(), 2);
}

// ---- the reset and drop lists ----

std::vector<std::string> calls;

// A script with two reset methods, told apart by its label.
struct Script {
    std::string label;
    void resetA() { calls.push_back("a" + label); }
    void resetB() { calls.push_back("b" + label); }
};

struct ItemsActionLists : ::testing::Test {
    ActionManager manager;
    Script one{"1"};
    Script two{"2"};

    void SetUp() override { calls.clear(); }
    // "a1" is resetA of script one, "b2" resetB of script two.
    ActionManager::Callback callback(const std::string& token) {
        Script& script = token[1] == '1' ? one : two;
        return token[0] == 'a' ? ActionManager::Callback(script, &Script::resetA)
                               : ActionManager::Callback(script, &Script::resetB);
    }
    std::string run() {
        calls.clear();
        manager.ResetItem();
        std::string ran;
        for (const auto& c : calls)
            ran += (ran.empty() ? "" : " ") + c;
        return ran;
    }
};

TEST_F(ItemsActionLists, RunInTheOrderAddedOncePerAddition) {
    EXPECT_EQ(run(), ""); // nothing registered: nothing happens
    for (const char* token : {"a1", "b1", "a1"})
        manager.AddCallback(callback(token));
    EXPECT_EQ(run(), "a1 b1 a1");
    manager.SetCallback(callback("b2"));
    EXPECT_EQ(run(), "b2");
}

TEST_F(ItemsActionLists, DeleteRemovesOnlyTheLastCallbackOfTheSameObjectAndMethod) {
    struct Case {
        const char* added;
        const char* deleted;
        const char* left;
    };
    const Case cases[] = {
        {"a1 b1 a1", "a1", "a1 b1"}, // the last one goes, not the first
        {"a1 a2", "a2", "a1"},       // same method, other object
        {"a1 b1", "b1", "a1"},       // same object, other method
        {"a1 b1", "a2", "a1 b1"},    // absent: nothing
    };
    for (const Case& c : cases) {
        manager.callback.clear();
        std::istringstream added(c.added);
        for (std::string token; added >> token;)
            manager.AddCallback(callback(token));
        manager.DeleteCallback(callback(c.deleted));
        EXPECT_EQ(run(), c.left) << c.added << " minus " << c.deleted;
    }
}

TEST_F(ItemsActionLists, DropHandlersEachGetTheFourStringsInTheOrderAdded) {
    struct Handler {
        std::string label;
        void onDrop(const std::string& self, const std::string& target, const std::string& tag,
                    const std::string& targetTag) {
            calls.push_back(label + ":" + self + "," + target + "," + tag + "," + targetTag);
        }
    };
    Handler first{"first"}, second{"second"};
    manager.DropItemAction("item", "Image_door", "item/key", "Untagged"); // none yet: nothing
    manager.AddAction({first, &Handler::onDrop});
    manager.AddAction({second, &Handler::onDrop});
    manager.AddAction({first, &Handler::onDrop});
    manager.DeleteAction({first, &Handler::onDrop});
    manager.DropItemAction("item", "Image_door", "item/key", "Untagged");
    EXPECT_EQ(calls, (std::vector<std::string>{"first:item,Image_door,item/key,Untagged",
                                               "second:item,Image_door,item/key,Untagged"}));
}

// ---- drop reports from a dragged item ----

std::vector<std::string> reports;

// Registers like a stage script: a drop handler and a reset callback, when it becomes active.
class DropProbe : public engine::Component {
    ENGINE_COMPONENT(DropProbe)
public:
    void onEnable() override {
        auto* manager = gameObject().getComponent<ActionManager>();
        manager->AddAction({*this, &DropProbe::ItemUseAction});
        manager->AddCallback({*this, &DropProbe::ResetItemPos});
    }
    void ItemUseAction(const std::string& self, const std::string& target, const std::string& tag,
                       const std::string& targetTag) {
        reports.push_back(self + "|" + target + "|" + tag + "|" + targetTag);
    }
    void ResetItemPos() { reports.push_back("reset"); }
};
ENGINE_REGISTER_COMPONENT(DropProbe)

class RoomProbe : public engine::Component {
    ENGINE_COMPONENT(RoomProbe)
public:
    void ResetItemPos() { reports.push_back("room"); }
};
ENGINE_REGISTER_COMPONENT(RoomProbe)

constexpr const char* DROP_SCENE = R"({"objects": [
  {"name": "Manager", "tag": "Manager", "components": [{"type": "ActionManager"}, {"type": "DropProbe"}]},
  {"name": "item", "tag": "item/key", "rect": {"pos": [0, 0], "size": [50, 50]},
   "components": [{"type": "Trigger2D", "isBody": true}, {"type": "ItemUseCheck"}]},
  {"name": "Image_door", "tag": "door", "rect": {"pos": [200, 0], "size": [50, 50]}, "components": [{"type": "Trigger2D"}]},
  {"name": "Image_window", "rect": {"pos": [400, 0], "size": [50, 50]}, "components": [{"type": "Trigger2D"}]}
]})";

struct ItemsDropReports : ::testing::Test {
    CoreTestGame game;
    void SetUp() override {
        reports.clear();
        game.load("drops", DROP_SCENE);
        game.frame();
    }
    // Moves the item right in small steps, one a frame, as a finger drags it.
    void dragItemBy(float distance) {
        engine::RectTransform& item = game.object("item").transform();
        const engine::Vec2 from = item.position();
        for (float moved = 0; moved <= distance; moved += 20) {
            item.setPosition({from.x + moved, from.y});
            game.frame();
        }
    }
};

TEST_F(ItemsDropReports, AnItemDraggedAcrossTwoTargetsReportsEachOnceInTheOrderTouched) {
    ASSERT_EQ(game.object("item").getComponent<ItemUseCheck>()->actionManager,
              game.object("Manager").getComponent<ActionManager>()); // found by the name "Manager"
    dragItemBy(500);
    EXPECT_EQ(reports, (std::vector<std::string>{"item|Image_door|item/key|door",
                                                 "item|Image_window|item/key|Untagged"}));
}

TEST_F(ItemsDropReports, ACallbackWhoseObjectIsGoneIsSkipped) {
    auto* manager = game.object("Manager").getComponent<ActionManager>();
    engine::GameObject& room = game.scenes().activeScene()->createObject("Room");
    auto& script = room.addComponent<RoomProbe>();
    manager->AddCallback({script, &RoomProbe::ResetItemPos});
    engine::destroy(room);
    game.frame();
    reports.clear();
    manager->ResetItem();
    EXPECT_EQ(reports, (std::vector<std::string>{"reset"}));
}

// ---- the generic drag piece ----

TEST(ItemsDragPiece, FollowsTheFingerLogsTheDragAndGoesBackWhereItStarted) {
    CoreTestGame game;
    game.load("drag", R"({"objects": [
      {"name": "Card", "rect": {"pos": [0, 0], "size": [100, 100]}, "components": [{"type": "Image"}, {"type": "DragObject"}]}
    ]})");
    game.frame();
    engine::RectTransform& card = game.object("Card").transform();
    const engine::Vec2 start = card.localPosition();
    const engine::Vec2 at = card.position();
    engine::InputSystem& input = game.engine().input();

    ::testing::internal::CaptureStderr();
    input.pointerDown(at, {});
    input.pointerMove(at + engine::Vec2{60, 0}, {});
    input.pointerMove(at + engine::Vec2{120, 40}, {});
    const engine::Vec2 dragged = card.position();
    input.pointerUp(at + engine::Vec2{120, 40}, {});
    const std::string logged = ::testing::internal::GetCapturedStderr();

    EXPECT_FLOAT_EQ(dragged.x, at.x + 120);
    EXPECT_FLOAT_EQ(dragged.y, at.y + 40);
    EXPECT_FLOAT_EQ(card.localPosition().x, start.x);
    EXPECT_FLOAT_EQ(card.localPosition().y, start.y);
    EXPECT_EQ(logged, "OnBegin\nOnDragme\nOnDragme\nOnEnd:\nCard\n");
}

// ---- the generic drop target ----

// Stands in for the stage script a drop target's scene binds.
class StageProbe : public engine::Component {
    ENGINE_COMPONENT(StageProbe)
public:
    static void describe(engine::TypeBuilder<StageProbe>& t) {
        t.handler("ResetItemPos", &StageProbe::ResetItemPos);
    }
    void ResetItemPos() { reports.push_back("reset"); }
};
ENGINE_REGISTER_COMPONENT(StageProbe)

struct ItemsDropTarget : ::testing::Test {
    CoreTestGame game;
    void SetUp() override {
        reports.clear();
        game.load("door", R"({"objects": [
          {"name": "Manager", "components": [{"type": "StageProbe"}]},
          {"name": "Image_door", "rect": {"pos": [300, 0], "size": [200, 200]},
           "components": [{"type": "Image"}, {"type": "DropObject", "onExitWhileDragging": ["StageProbe.ResetItemPos"]}]},
          {"name": "item", "rect": {"pos": [0, 0], "size": [50, 50]}, "components": [{"type": "Image"}, {"type": "DragObject"}]}
        ]})");
        game.frame();
    }
    // What the door logged while the item was dragged to `fromDoor` off the door's centre and let go there.
    std::string dragItemTo(engine::Vec2 fromDoor) {
        const engine::Vec2 to = game.centre(game.object("Image_door")) + fromDoor;
        ::testing::internal::CaptureStderr();
        game.drag(game.centre(game.object("item")), to);
        std::stringstream logged(::testing::internal::GetCapturedStderr());
        std::string door;
        for (std::string line; std::getline(logged, line);)
            if (line.starts_with("OnPointer") || line.starts_with("OnDrop") || line.starts_with("Dropped") ||
                line.starts_with("OnEndDragOf"))
                door += line + "\n";
        return door;
    }
};

TEST_F(ItemsDropTarget, LeavingItDuringADragRunsTheBoundHandlerWithoutNamingTheStage) {
    EXPECT_EQ(dragItemTo({300, 0}), "OnPointerEnter\nOnPointerExit\n");
    EXPECT_EQ(reports, (std::vector<std::string>{"reset"}));
}

TEST_F(ItemsDropTarget, ADropOnItLogsTheDraggedItemAndLeavesTheItemAlone) {
    EXPECT_EQ(dragItemTo({0, 0}),
              "OnPointerEnter\nOnDropOnDropOnDrop\nDropped:item\nOnEndDragOfDoor\nOnPointerExit\n");
    EXPECT_TRUE(reports.empty()) << "the finger lifted: no drag was in progress when it left";
}

} // namespace
