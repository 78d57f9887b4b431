// The base of every behaviour attached to an object, with its lifecycle hooks.
//
// Lifecycle, in this order for each component:
//   awake()      once, right after the component and its fields exist (a scene: after every
//                object of the scene has been built and every reference resolved)
//   onEnable()   each time it becomes enabled and its object active in the hierarchy
//                (the first time right after awake, when active)
//   start()      once, at the beginning of the first frame in which it is enabled and active
//   update()     every frame while enabled and active
//   onDisable()  each time it stops being enabled or its object leaves the active hierarchy
//   onDestroy()  once, when its object is destroyed (after onDisable)
// Within a frame: input, then start() for the new ones, then update() in hierarchy order.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class GameObject;
class RectTransform;
class Engine;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // identity
    GameObject& gameObject() const { return *owner_; }
    RectTransform& transform() const;
    // The registered type name ("Image", "Stage1Action").
    virtual std::string_view typeName() const = 0;

    // activity
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // lifecycle hooks
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Marks the screen as changed so the next frame is drawn (a picture, text or colour changed).
    void markDirty() const;

    // A piece of state a playscript checks by name (`expect field`), as text; none unless the type
    // offers it. For state no picture or label shows (the dungeon player's cell and facing).
    virtual std::optional<std::string> checkedField(std::string_view name) const {
        (void)name;
        return std::nullopt;
    }

protected:
    // The setter of a field that decides what is drawn: stores the value and marks the screen,
    // nothing when the value is the same.
    template <class T> void setDrawn(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        markDirty();
    }

private:
    friend class GameObject;
    friend class SceneManager;
    // onEnable(), noting a start() that is now due
    void enableNow();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    bool awoken_ = false;
    bool enabledCalled_ = false;
};

} // namespace engine
