// Stage 15: charm dolls hung upside down on the drying stand turn the weather outside the open
// window from sun to cloud, rain and thunder; the storm blows the boss's hairpiece off, and the
// key falls out of it. The boss himself is the trap.
#pragma once

#include "stages/StageAction.h"

class Stage15Action : public StageAction {
    ENGINE_COMPONENT(Stage15Action)
public:
    static constexpr int CLEAR_IMAGE = 1;
    static constexpr int STAGE = 15;
    static constexpr int BOSS_END = 1;
    static constexpr int WINDOW_PAGE = 0; // the window and the boss; the wig flies only there
    static constexpr int DOLLS = 3;

    // state
    bool isShelfOpen = false;
    bool hasHammer = false;
    bool isCrackBroken = false;
    int hangedCount = 0;
    bool isUpsideDown1 = false; // the hanging dolls
    bool isUpsideDown2 = false;
    bool isUpsideDown3 = false;
    int upsidedownCount = 0;
    bool isWindowOpened = false;
    bool hasLastTeru = false; // the doll outside the window is taken
    bool isMovedZure = false; // the wig has started to fly, once
    bool hasKey = false;
    bool isKeyDropToDoor = false;

    // scene objects
    ENGINE_FIELD(engine::ObjectHandle, object_door);
    ENGINE_FIELD(engine::ObjectHandle, object_shelf);
    ENGINE_FIELD(engine::ObjectHandle, object_hammer);
    ENGINE_FIELD(engine::ObjectHandle, objcet_crack);
    ENGINE_FIELD(engine::ObjectHandle, object_window);
    ENGINE_FIELD(engine::ObjectHandle, object_teru1);   // outside the window
    ENGINE_FIELD(engine::ObjectHandle, object_teru2);   // in the room
    ENGINE_FIELD(engine::ObjectHandle, object_teru3);   // in the wall
    ENGINE_FIELD(engine::ObjectHandle, object_hanged1); // on the drying stand
    ENGINE_FIELD(engine::ObjectHandle, object_hanged2);
    ENGINE_FIELD(engine::ObjectHandle, object_hanged3);
    ENGINE_FIELD(engine::ObjectHandle, object_zura1); // the wig on the boss's head
    ENGINE_FIELD(engine::ObjectHandle, object_zura2); // the wig where it lands
    ENGINE_FIELD(engine::ObjectHandle, object_key);
    ENGINE_FIELD(engine::ObjectHandle, item1);
    ENGINE_FIELD(engine::ObjectHandle, item2);
    ENGINE_FIELD(engine::ObjectHandle, item3);
    ENGINE_FIELD(engine::ObjectHandle, item4);
    ENGINE_FIELD(engine::ObjectHandle, item5);
    // pictures swapped in
    ENGINE_FIELD(engine::Sprite, image_door_open);
    ENGINE_FIELD(engine::Sprite, image_shelf_open);
    ENGINE_FIELD(engine::Sprite, image_shelf_close);
    ENGINE_FIELD(engine::Sprite, image_cracked2);
    ENGINE_FIELD(engine::Sprite, image_teru_normal);
    ENGINE_FIELD(engine::Sprite, image_teru_upsidedown);
    ENGINE_FIELD(engine::Sprite, image_win_close);
    ENGINE_FIELD(engine::Sprite, image_win_open_sky);
    ENGINE_FIELD(engine::Sprite, image_win_open_cloudy);
    ENGINE_FIELD(engine::Sprite, image_win_open_rainy);
    ENGINE_FIELD(engine::Sprite, image_win_open_thunder);
    // slot pictures
    ENGINE_FIELD(engine::Sprite, itemHammer);
    ENGINE_FIELD(engine::Sprite, itemKey);
    ENGINE_FIELD(engine::Sprite, itemTeruTeru);

    // start-up
    void awake() override;
    // every frame: the thunder may blow the wig off
    void update() override;

    // taps
    ENGINE_HANDLER(onTapShelf);
    ENGINE_HANDLER(onTapHammer);
    ENGINE_HANDLER(onTapItem1);
    ENGINE_HANDLER(onTapItem2);
    ENGINE_HANDLER(onTapItem3);
    ENGINE_HANDLER(onTapKey);
    ENGINE_HANDLER(onTapItemGetOk);
    ENGINE_HANDLER(onTapWindow);
    ENGINE_HANDLER(onTapTeru1);
    ENGINE_HANDLER(onTapTeru2);
    ENGINE_HANDLER(onTapTeru3);
    ENGINE_HANDLER(onTapBoss);
    ENGINE_HANDLER(onTapDoor);

    // the drop, told apart by the dragged item's slot entry
    void ItemUseAction(const ItemDrop& drop) override;

private:
    void getDoll(const engine::ObjectHandle& doll, std::string_view entry);
    void onTapTeru(int doll);
    void onUseTeru(std::string_view entry);
    void onUseHammer();
    // The sky outside the open window follows the dolls upside down.
    void changeWindowImage();
    // Hanging doll 0, 1 or 2: its object and its flag.
    const engine::ObjectHandle& hanged(int doll) const;
    bool& isUpsideDown(int doll);

    engine::Sequence checkBGM();
    engine::Sequence checkZure();
    engine::Sequence moveZura();
    engine::Sequence doGameOver1();
    engine::Sequence doClear();
};
