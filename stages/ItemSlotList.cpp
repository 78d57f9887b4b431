#include "stages/ItemSlotList.h"

#include "engine/ui/Image.h"

#include <algorithm>

void ItemSlotList::setSlots(std::vector<engine::ObjectHandle> slots) {
    slots_.clear();
    for (engine::ObjectHandle& object : slots) {
        const engine::Vec2 home = object->transform().localPosition();
        object->hide();
        slots_.push_back({std::move(object), home});
    }
}

engine::GameObject& ItemSlotList::slotOf(std::string_view entry) const {
    const auto last = std::find(items_.rbegin(), items_.rend(), entry);
    if (last == items_.rend()) return slot(0);
    return *slotShowing(static_cast<std::size_t>(items_.rend() - last - 1)).object.get();
}

void ItemSlotList::putBack() const {
    putBackIf([](std::size_t) { return true; });
}

void ItemSlotList::putBack(std::size_t index) const {
    putBackIf([index](std::size_t i) { return i == index; });
}

void ItemSlotList::putBackIf(const std::function<bool(std::size_t index)>& test) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (engine::GameObject* object = slots_[i].object.get(); object && test(i))
            object->transform().setLocalPosition(slots_[i].home);
}

void ItemSlotList::addKnownItem(std::string_view entry, engine::Sprite picture) {
    known_.emplace_back(entry, std::move(picture));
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
        engine::GameObject* slot = slotShowing(i).object.get();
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

bool ItemSlotList::holds(std::string_view entry) const {
    return std::find(items_.begin(), items_.end(), entry) != items_.end();
}

const ItemSlotList::Slot& ItemSlotList::slotShowing(std::size_t entryIndex) const {
    return slots_[std::min(entryIndex, slots_.size() - 1)];
}

const engine::Sprite* ItemSlotList::pictureOf(std::string_view entry) const {
    for (const auto& [name, picture] : known_)
        if (name == entry) return &picture;
    return nullptr;
}
