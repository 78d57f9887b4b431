// Stage 16: the office kitchen. The sink and the fridge's two freezer doors hide a seaweed pack, a
// wig and an energy drink; even the boss can be taken. Only the seaweed belongs on the little shelf
// under the bald man's poster: the poster rolls up and uncovers a hatch. The boss or the wig on the
// shelf and the drink's OK are bad ends.
#pragma once

#include "stages/StageAction.h"

class Stage16Action : public StageAction {
    ENGINE_COMPONENT(Stage16Action)
public:
    static constexpr int CLEAR_IMAGE = 7;
    static constexpr int STAGE = 16;
    static constexpr int SHELF_END = 9; // the boss or the wig on the shelf
    static constexpr int DRINK_END = 3;
    // The drop spot's name as the drop report gives it.
    static constexpr std::string_view DROP_SPOT = "Image_drop";

    // state
    bool isSinkOpen = false;
    bool isFreezerUpOpen = false;
    bool isFreezerDownOpen = false;
    bool hasItem2 = false; // the wig
    bool hasItem3 = false; // the seaweed
    bool hasItem4 = false; // the drink
    bool isDoorOpen = false;

    // scene objects
    ENGINE_FIELD(engine::ObjectHandle, item1);
    ENGINE_FIELD(engine::ObjectHandle, item2);
    ENGINE_FIELD(engine::ObjectHandle, item3);
    ENGINE_FIELD(engine::ObjectHandle, item4);
    ENGINE_FIELD(engine::ObjectHandle, object_boss);
    ENGINE_FIELD(engine::ObjectHandle, object_poster1);
    ENGINE_FIELD(engine::ObjectHandle, object_poster2);   // rolled up, hidden at start
    ENGINE_FIELD(engine::ObjectHandle, object_door);      // behind the poster, hidden at start
    ENGINE_FIELD(engine::ObjectHandle, object_droppoint); // see-through until something lands
    ENGINE_FIELD(engine::ObjectHandle, object_sink1);
    ENGINE_FIELD(engine::ObjectHandle, object_sink2);
    ENGINE_FIELD(engine::ObjectHandle, object_wakame);
    ENGINE_FIELD(engine::ObjectHandle, object_freezerup1);
    ENGINE_FIELD(engine::ObjectHandle, object_freezerup2);
    ENGINE_FIELD(engine::ObjectHandle, object_zura);
    ENGINE_FIELD(engine::ObjectHandle, object_freezerdown1);
    ENGINE_FIELD(engine::ObjectHandle, object_freezerdown2);
    ENGINE_FIELD(engine::ObjectHandle, object_drink);
    ENGINE_FIELD(engine::ObjectHandle, drinkPanel); // over everything, with the first picture
    // pictures on the drop spot
    ENGINE_FIELD(engine::Sprite, image_boss);
    ENGINE_FIELD(engine::Sprite, image_zura);
    ENGINE_FIELD(engine::Sprite, image_wakame);
    ENGINE_FIELD(engine::Sprite, image_wakame_ZN);
    ENGINE_FIELD(engine::Sprite, image_wakame_KO);
    ENGINE_FIELD(engine::Sprite, image_wakame_EN);
    // the drink's bad end, the Chinese pictures apart
    ENGINE_FIELD(engine::Sprite, imageDrink2);
    ENGINE_FIELD(engine::Sprite, imageDrink3);
    ENGINE_FIELD(engine::Sprite, imageDrink_ZN2);
    ENGINE_FIELD(engine::Sprite, imageDrink_ZN3);
    ENGINE_FIELD(engine::Sprite, image_door_open);
    // slot pictures
    ENGINE_FIELD(engine::Sprite, itemBoss);
    ENGINE_FIELD(engine::Sprite, itemZura);
    ENGINE_FIELD(engine::Sprite, itemWakame);
    ENGINE_FIELD(engine::Sprite, itemWakame_ZN);
    ENGINE_FIELD(engine::Sprite, itemWakame_KO);
    ENGINE_FIELD(engine::Sprite, itemWakame_EN);
    ENGINE_FIELD(engine::Sprite, itemDrink);

    // start-up
    void awake() override;

    // taps
    ENGINE_HANDLER(onTapSink);
    ENGINE_HANDLER(onTapFreezerUp);
    ENGINE_HANDLER(onTapFreezerDown);
    ENGINE_HANDLER(onTapWakame);
    ENGINE_HANDLER(onTapZura);
    ENGINE_HANDLER(onTapDrink);
    ENGINE_HANDLER(onTapBoss);
    ENGINE_HANDLER(onTapItemGetOk);
    ENGINE_HANDLER(onTapDoor);

    // the drop: everything that matters lands on the shelf
    void ItemUseAction(const ItemDrop& drop) override;

private:
    // A cupboard of two pictures, shut and open, with a thing inside that shows while it is open
    // and not yet taken.
    static void toggleCupboard(bool& isOpen, const engine::ObjectHandle& shut,
                               const engine::ObjectHandle& open, const engine::ObjectHandle& inside,
                               bool taken);
    void takeItem(const engine::ObjectHandle& sceneItem, bool& hasItem, std::string_view popItem,
                  std::string_view entry);
    void onItemUseNG(std::string_view tag);
    void onItemWakameUse();
    // The drop spot shows what landed on it, in full colour.
    void putOnDropPoint(const engine::Sprite& picture);

    engine::Sequence doPoster();
    engine::Sequence doGameOver9();
    engine::Sequence doGameOver3();
};
