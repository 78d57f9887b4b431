// The item library: a window for every collectable item got at least once, in the language in use,
// and a pop-up with the item's picture, name and description; home leads back to the title.
#pragma once

#include "engine/scene/TypeRegistry.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

class ItemLibraryManager : public engine::Component {
    ENGINE_COMPONENT(ItemLibraryManager)
public:
    // Window i belongs to item i + 1 and shows its picture in its child "Picture". Empty elements
    // are skipped.
    std::vector<engine::ObjectHandle> itemWindows;
    engine::ObjectHandle itemPopPanel;   // hidden at start
    engine::ObjectHandle itemPopupImage; // an Image
    engine::ComponentHandle<engine::Text> itemName;
    engine::ComponentHandle<engine::Text> itemDetail;
    engine::ObjectHandle dummyPane; // the full-screen blocker under the pop-up

    static constexpr const char* WINDOW_PICTURE_NAME = "Picture";

    static void describe(engine::TypeBuilder<ItemLibraryManager>& t) {
        t.field("itemWindows", &ItemLibraryManager::itemWindows)
            .field("itemPopPanel", &ItemLibraryManager::itemPopPanel)
            .field("itemPopupImage", &ItemLibraryManager::itemPopupImage)
            .field("itemName", &ItemLibraryManager::itemName)
            .field("itemDetail", &ItemLibraryManager::itemDetail)
            .field("dummyPane", &ItemLibraryManager::dummyPane);
        t.handler("onTapItem", &ItemLibraryManager::onTapItem)
            .handler("hideItemPop", &ItemLibraryManager::hideItemPop)
            .handler("onTapHome", &ItemLibraryManager::onTapHome);
    }

    // Start-up: the pop-up hidden, the windows of the items owned in this language, the banner.
    void awake() override;

    // Item itemID + 1 is owned under its identifier in the language in use.
    static bool checkItemOwnStatus(int itemID);
    void onTapItem(int itemID);
    void hideItemPop();
    void onTapHome();
    engine::Sequence LoadScene(std::string sceneName);
};
