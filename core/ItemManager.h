// The item pop-up of a stage scene and the permanent record of every item the player has got.
#pragma once

#include "engine/scene/TypeRegistry.h"

#include <string_view>

class ItemManager : public engine::Component {
    ENGINE_COMPONENT(ItemManager)
public:
    engine::ObjectHandle itemPopPanel;   // the pop-up panel, with its OK button
    engine::ObjectHandle itemPopupImage; // the picture inside it (an Image)

    static void describe(engine::TypeBuilder<ItemManager>& t) {
        t.field("itemPopPanel", &ItemManager::itemPopPanel)
            .field("itemPopupImage", &ItemManager::itemPopupImage);
        t.handler("hideItemPop", &ItemManager::hideItemPop);
    }

    // The ownership record lives in the store, so it needs no instance.
    static int getItemCount();
    static void setItemCount(int count);
    // The stage key is owned always and is never stored.
    static bool checkItemOwnStatus(std::string_view itemName);
    static bool hasItem(std::string_view itemName);
    static void setItemOwnStatus(std::string_view itemName);
    // The item's pop-up picture; none, with a warning in the log, when the game has no such picture.
    static engine::Sprite popupPicture(std::string_view itemName);

    // Shows the pop-up with the item's picture and records the item.
    void getItemPopup(std::string_view itemName);
    // Records the item without a pop-up; an owned item changes nothing.
    static void getItemNonPop(std::string_view itemName);
    void hideItemPop();
};
