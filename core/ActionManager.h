// The hub between dragging and puzzle logic: fans out drop reports to the stage's drop handlers
// and the end-of-drag reset to every registered reset callback.
#pragma once

#include "engine/scene/TypeRegistry.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

// One method bound to one object. Two of them are equal when they name the same object and the
// same method, which is what removing a registration compares. A component owner that has been
// destroyed is skipped instead of called.
template <class... Args> class MethodCall {
public:
    template <class C, class M>
    MethodCall(C& object, void (M::*method)(Args...))
        : owner_(&object), sameMethod_(&sameMethod<C, M>), call_(Bound<C, M>{Owner<C>(&object), method}) {
        static_assert(std::is_base_of_v<M, C>,
                      "the method must belong to the object's class or a base of it");
    }

    void operator()(Args... args) const { call_(args...); }

    bool operator==(const MethodCall& other) const {
        return owner_ == other.owner_ && sameMethod_ == other.sameMethod_ && sameMethod_(call_, other.call_);
    }

private:
    using Call = std::function<void(Args...)>;

    // Components may die with their object before the list does: hold them through a handle.
    template <class C>
    using Owner = std::conditional_t<std::is_base_of_v<engine::Component, C>, engine::ComponentHandle<C>, C*>;

    template <class C, class M> struct Bound {
        Owner<C> object;
        void (M::*method)(Args...);

        void operator()(Args... args) const {
            if (C* target = owner(object)) (target->*method)(args...);
        }
    };

    template <class C> static C* owner(const engine::ComponentHandle<C>& handle) { return handle.get(); }
    template <class C> static C* owner(C* pointer) { return pointer; }

    // The targets are checked too: a linker may fold identical instantiations into one address.
    template <class C, class M> static bool sameMethod(const Call& a, const Call& b) {
        const auto* mine = a.template target<Bound<C, M>>();
        const auto* theirs = b.template target<Bound<C, M>>();
        return mine && theirs && mine->method == theirs->method;
    }

    const void* owner_;
    bool (*sameMethod_)(const Call&, const Call&);
    Call call_;
};

class ActionManager : public engine::Component {
    ENGINE_COMPONENT(ActionManager)
public:
    // A reset callback: puts a slot item back after a drag.
    using Callback = MethodCall<>;
    // A drop handler: (dragged item's name, touched object's name, item's tag, touched object's tag).
    using ItemDropAction =
        MethodCall<const std::string&, const std::string&, const std::string&, const std::string&>;

    std::vector<Callback> callback;
    std::vector<ItemDropAction> itemDropAction;

    static void describe(engine::TypeBuilder<ActionManager>& t) {
        t.handler("ResetItem", &ActionManager::ResetItem);
    }

    void SetCallback(Callback c);
    // The same callback may be added more than once; it then runs once per addition.
    void AddCallback(Callback c);
    // Removes the last equal callback only; nothing when there is none.
    void DeleteCallback(const Callback& c);
    // Runs every callback in the order added.
    void ResetItem();

    void SetItemAction(ItemDropAction action);
    void AddAction(ItemDropAction action);
    void DeleteAction(const ItemDropAction& action);
    // Runs every drop handler in the order added, each with the same four strings.
    void DropItemAction(const std::string& self, const std::string& target, const std::string& tag,
                        const std::string& targetTag);
};
