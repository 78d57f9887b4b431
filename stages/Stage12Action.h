// Stage 12: a poster wins over the woman and a book the man, so that both can be carried like
// items; aboard the boss's model ship, woman first and man second, they shake a key loose for the
// door. The other order, or the boss, ends the stage.
#pragma once

#include "stages/StageAction.h"

class Stage12Action : public StageAction {
    ENGINE_COMPONENT(Stage12Action)
public:
    static constexpr int CLEAR_IMAGE = 5;
    static constexpr int STAGE = 12;
    static constexpr int BOSS_END = 1;
    static constexpr int WRONG_ORDER_END = 7;
    static constexpr double KEY_FALL_SECONDS = 0.3;

    // state
    bool isShelfOpened = false;
    bool hasBook = false;
    int itemUseCount = 0; // people aboard the ship
    bool isKeyDropToDoor = false;

    // scene objects
    ENGINE_FIELD(engine::ObjectHandle, object_poster);  // on the wall
    ENGINE_FIELD(engine::ObjectHandle, object_poster2); // off the wall
    ENGINE_FIELD(engine::ObjectHandle, object_shelf);
    ENGINE_FIELD(engine::ObjectHandle, object_book);
    ENGINE_FIELD(engine::ObjectHandle, object_woman);
    ENGINE_FIELD(engine::ObjectHandle, object_man);
    ENGINE_FIELD(engine::ObjectHandle, object_point1); // the ship's two places
    ENGINE_FIELD(engine::ObjectHandle, object_point2);
    ENGINE_FIELD(engine::ObjectHandle, object_key);
    ENGINE_FIELD(engine::ObjectHandle, object_key_target); // where the key lands
    ENGINE_FIELD(engine::ObjectHandle, object_door);
    ENGINE_FIELD(engine::ObjectHandle, item1);
    ENGINE_FIELD(engine::ObjectHandle, item2);
    ENGINE_FIELD(engine::ObjectHandle, item3);
    // pictures swapped in
    ENGINE_FIELD(engine::Sprite, image_shelf_open);
    ENGINE_FIELD(engine::Sprite, image_shelf_close);
    ENGINE_FIELD(engine::Sprite, image_door_open);
    ENGINE_FIELD(engine::Sprite, image_woman); // the people aboard
    ENGINE_FIELD(engine::Sprite, image_man);
    // slot pictures
    ENGINE_FIELD(engine::Sprite, itemPoster);
    ENGINE_FIELD(engine::Sprite, itemBook);
    ENGINE_FIELD(engine::Sprite, itemWoman);
    ENGINE_FIELD(engine::Sprite, itemMan);
    ENGINE_FIELD(engine::Sprite, itemKey);

    // start-up
    void awake() override;

    // taps
    ENGINE_HANDLER(onTapPoster);
    ENGINE_HANDLER(onTapPoster2);
    ENGINE_HANDLER(onTapShelf);
    ENGINE_HANDLER(onTapBook);
    ENGINE_HANDLER(onTapKey);
    ENGINE_HANDLER(onTapItemGetOk);
    ENGINE_HANDLER(onTapDoor);
    ENGINE_HANDLER(onTapBoss);

    // the drop, told apart by the dragged item's slot entry
    void ItemUseAction(const ItemDrop& drop) override;

private:
    // A poster or book won someone over: that person leaves the room for the slots.
    void winOver(std::string_view usedEntry, const engine::ObjectHandle& person, std::string_view personEntry,
                 std::string_view popItem);
    // The person takes the ship's next place; the second aboard decides the stage.
    void board(const engine::Sprite& aboard, std::string_view entry, bool isWoman);

    engine::Sequence showKey();
    engine::Sequence doGameOver7();
    engine::Sequence doGameOver1();
};
