// Subscriber lists for global input events (swipes, keys): subscribing gives a token that
// unsubscribes when it is reset or destroyed, safely after the list itself is gone.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Keeps one subscription alive; move-only. Destroying or resetting it unsubscribes.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            list_ = std::move(other.list_);
            remove_ = std::exchange(other.remove_, nullptr);
            id_ = other.id_;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset() {
        if (auto list = list_.lock()) remove_(list.get(), id_);
        list_.reset();
        remove_ = nullptr;
    }
    bool isActive() const { return !list_.expired(); }

private:
    template <class...> friend class ListenerList;
    Subscription(std::weak_ptr<void> list, void (*remove)(void*, std::uint64_t), std::uint64_t id)
        : list_(std::move(list)), remove_(remove), id_(id) {}

    std::weak_ptr<void> list_;
    void (*remove_)(void*, std::uint64_t) = nullptr;
    std::uint64_t id_ = 0;
};

// Listeners called in the order they subscribed. A listener may subscribe or unsubscribe
// others (or itself) while being called: new ones hear from the next event on, removed ones
// are not called again.
template <class... Args> class ListenerList {
public:
    Subscription add(std::function<void(Args...)> listener) {
        const std::uint64_t id = state_->nextId++;
        state_->entries.push_back({id, std::move(listener), false});
        return Subscription(state_, &ListenerList::remove, id);
    }

    void notify(Args... args) {
        State& s = *state_;
        const std::shared_ptr<State> keep = state_; // a listener may destroy the owner of the list
        ++s.notifying;
        const size_t count = s.entries.size();
        for (size_t i = 0; i < count; ++i) {
            if (s.entries[i].removed) continue;
            const auto listener = s.entries[i].call; // the entry may move while it runs
            listener(args...);
        }
        if (--s.notifying == 0) compact(s);
    }

    size_t size() const {
        size_t n = 0;
        for (const auto& e : state_->entries)
            n += e.removed ? 0 : 1;
        return n;
    }

private:
    struct Entry {
        std::uint64_t id;
        std::function<void(Args...)> call;
        bool removed;
    };
    struct State {
        std::vector<Entry> entries;
        std::uint64_t nextId = 1;
        int notifying = 0;
    };

    static void remove(void* state, std::uint64_t id) {
        State& s = *static_cast<State*>(state);
        for (auto& e : s.entries)
            if (e.id == id) e.removed = true;
        if (s.notifying == 0) compact(s);
    }
    static void compact(State& s) {
        std::erase_if(s.entries, [](const Entry& e) { return e.removed; });
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace engine
