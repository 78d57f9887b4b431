#include "core/ItemManager.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "text/Const.h"

#include <string>

namespace {

engine::KeyValueStore& store() {
    return engine::Engine::current().store();
}

std::string ownKey(std::string_view itemName) {
    return std::string(Const::KEY_ITEM_OWN).append(itemName);
}

} // namespace

int ItemManager::getItemCount() {
    return store().getInt(Const::KEY_ITEM_COUNT, 0);
}

void ItemManager::setItemCount(int count) {
    store().setInt(Const::KEY_ITEM_COUNT, count);
}

bool ItemManager::checkItemOwnStatus(std::string_view itemName) {
    if (itemName == Const::POP_ITEM_KEY) return true;
    return store().getInt(ownKey(itemName), 0) != 0;
}

bool ItemManager::hasItem(std::string_view itemName) {
    return checkItemOwnStatus(itemName);
}

void ItemManager::setItemOwnStatus(std::string_view itemName) {
    store().setInt(ownKey(itemName), 1);
}

engine::Sprite ItemManager::popupPicture(std::string_view itemName) {
    const std::string path = std::string(Const::PATH_POP_ITEM).append(itemName);
    if (engine::Engine::current().loader().pictureExists(path)) return {path};
    engine::log::warn("ItemManager: no picture " + path);
    return {};
}

void ItemManager::getItemPopup(std::string_view itemName) {
    if (itemPopupImage)
        if (auto* image = itemPopupImage->getComponent<engine::Image>())
            image->setSprite(popupPicture(itemName));
    getItemNonPop(itemName);
    if (itemPopPanel) itemPopPanel->show();
}

void ItemManager::getItemNonPop(std::string_view itemName) {
    if (checkItemOwnStatus(itemName)) return;
    setItemCount(getItemCount() + 1);
    setItemOwnStatus(itemName);
}

void ItemManager::hideItemPop() {
    if (itemPopPanel) itemPopPanel->hide();
}

ENGINE_REGISTER_COMPONENT(ItemManager)
