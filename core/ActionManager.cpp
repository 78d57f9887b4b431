#include "core/ActionManager.h"

#include <algorithm>

namespace {

template <class T> void eraseLastEqual(std::vector<T>& list, const T& item) {
    const auto last = std::find(list.rbegin(), list.rend(), item);
    if (last != list.rend()) list.erase(std::next(last).base());
}

// Over a copy: a handler may register or remove others while the list runs.
template <class T, class... Args> void callAll(const std::vector<T>& list, const Args&... args) {
    const std::vector<T> calls = list;
    for (const T& call : calls)
        call(args...);
}

} // namespace

void ActionManager::SetCallback(Callback c) {
    callback.assign(1, std::move(c));
}

void ActionManager::AddCallback(Callback c) {
    callback.push_back(std::move(c));
}

void ActionManager::DeleteCallback(const Callback& c) {
    eraseLastEqual(callback, c);
}

void ActionManager::ResetItem() {
    callAll(callback);
}

void ActionManager::SetItemAction(ItemDropAction action) {
    itemDropAction.assign(1, std::move(action));
}

void ActionManager::AddAction(ItemDropAction action) {
    itemDropAction.push_back(std::move(action));
}

void ActionManager::DeleteAction(const ItemDropAction& action) {
    eraseLastEqual(itemDropAction, action);
}

void ActionManager::DropItemAction(const std::string& self, const std::string& target, const std::string& tag,
                                   const std::string& targetTag) {
    callAll(itemDropAction, self, target, tag, targetTag);
}

ENGINE_REGISTER_COMPONENT(ActionManager)
