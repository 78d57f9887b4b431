// The item slot of a stage: the draggable slot objects (item1, item2, ...) with the home position
// each is put back to after a drag, and, for the stages that hand out several items, the held
// items in slot order, each an entry name ("item/banana1"), with "ITEM_NONE" for a slot emptied by
// use; slot object i + 1 shows entry i.
//
// A stage sets it up in its start-up (setSlots, then addKnownItem for every entry it hands out),
// then calls addItem on the item get's OK and deleteItem when an item is used; both refresh the
// slot objects. Drops are told apart by the dragged object's tag, which the refresh sets to the
// entry name. A stage with one fixed object per item only uses the slots and their homes.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Sprite.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ItemSlotList {
public:
    static constexpr std::string_view ITEM_NONE = "ITEM_NONE";

    // ---- the slot objects ----
    // The slot objects in order (item1, item2, ...): each one's local position is kept as its home
    // and each is hidden, as a stage starts. An entry past the last slot reuses the last.
    void setSlots(std::vector<engine::ObjectHandle> slots);
    std::size_t slotCount() const { return slots_.size(); }
    engine::GameObject& slot(std::size_t index) const { return *slots_.at(index).object.get(); }
    // The slot object showing the last entry equal to `entry`; the first slot when none is.
    engine::GameObject& slotOf(std::string_view entry) const;

    // Every slot object back to its home (the reset after a drag).
    void putBack() const;
    void putBack(std::size_t index) const;
    // The slot objects whose index passes the test, each back to its home.
    void putBackIf(const std::function<bool(std::size_t index)>& test) const;

    // ---- the entries ----
    // An entry name the stage hands out and the picture its slot shows.
    void addKnownItem(std::string_view entry, engine::Sprite picture);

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
    bool holds(std::string_view entry) const;

private:
    struct Slot {
        engine::ObjectHandle object;
        engine::Vec2 home; // local position
    };

    const engine::Sprite* pictureOf(std::string_view entry) const;
    // The slot that shows entry i; the list must have slots.
    const Slot& slotShowing(std::size_t entryIndex) const;

    std::vector<std::string> items_;
    std::vector<Slot> slots_;
    std::vector<std::pair<std::string, engine::Sprite>> known_;
};
