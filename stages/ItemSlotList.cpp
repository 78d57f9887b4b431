#include "stages/ItemSlotList.h"

#include "engine/ui/Image.h"

#include <algorithm>

void ItemSlotList::setSlots(std::vector<engine::ObjectHandle> slots) {
    slots_ = std::move(slots);
}

void ItemSlotList::addKnownItem(std::string entry, engine::Sprite picture) {
    known_.emplace_back(std::move(entry), std::move(picture));
}

void ItemSlotList::addItem(std::string_view entry) {
    const auto emptied = std::find(items_.begin(), items_.end(), ITEM_NONE);
    if (emptied != items_.end())
        *emptied = entry;
    else
        items_.emplace_back(entry);
    ResetItemList();
}

void ItemSlotList::deleteItem(std::string_view entry) {
    for (std::string& item : items_)
        if (item == entry) item = ITEM_NONE;
    ResetItemList();
}

void ItemSlotList::ResetItemList() {
    if (slots_.empty()) return;
    for (size_t i = 0; i < items_.size(); ++i) {
        engine::GameObject* slot = slots_[std::min(i, slots_.size() - 1)].get();
        if (!slot) continue;
        const std::string& entry = items_[i];
        if (entry == ITEM_NONE) {
            if (slot->activeSelf()) slot->hide();
        } else if (const engine::Sprite* picture = pictureOf(entry)) {
            if (auto* image = slot->getComponent<engine::Image>()) image->setSprite(*picture);
            slot->setTag(entry);
            slot->show();
        }
    }
}

const engine::Sprite* ItemSlotList::pictureOf(std::string_view entry) const {
    for (const auto& [name, picture] : known_)
        if (name == entry) return &picture;
    return nullptr;
}
