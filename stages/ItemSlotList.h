// The slot list of the stages that hand out several items: the held items in slot order, each an
// entry name ("item/banana1"), with "ITEM_NONE" for a slot emptied by use; slot object i + 1 shows
// entry i.
//
// A stage sets it up in its start-up (setSlots, then addKnownItem for every entry it hands out),
// then calls addItem on the item get's OK and deleteItem when an item is used; both refresh the
// slot objects. Drops are told apart by the dragged object's tag, which the refresh sets to the
// entry name.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Sprite.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ItemSlotList {
public:
    static constexpr std::string_view ITEM_NONE = "ITEM_NONE";

    // The slot objects in order (item1, item2, ...). An entry past the last one reuses the last.
    void setSlots(std::vector<engine::ObjectHandle> slots);
    // An entry name the stage hands out and the picture its slot shows.
    void addKnownItem(std::string entry, engine::Sprite picture);

    // Empties the list (the slot objects stay as they are).
    void clear() { items_.clear(); }
    // Into the first emptied slot, else at the end; then refreshes.
    void addItem(std::string_view entry);
    // Empties every slot holding the entry; then refreshes.
    void deleteItem(std::string_view entry);
    // Shows each entry in its slot object: an emptied slot's object hides, a known entry's object
    // gets its picture and tag and shows, anything else leaves the object as it is.
    void ResetItemList();

    const std::vector<std::string>& entries() const { return items_; }

private:
    const engine::Sprite* pictureOf(std::string_view entry) const;

    std::vector<std::string> items_;
    std::vector<engine::ObjectHandle> slots_;
    std::vector<std::pair<std::string, engine::Sprite>> known_;
};
