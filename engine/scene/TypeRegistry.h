// Component types registered by name, with the fields a scene file may set and the handlers a
// button may call. A component type describes itself once:
//
//   class Stage1Action : public engine::Component {
//       ENGINE_COMPONENT(Stage1Action)
//   public:
//       static void describe(engine::TypeBuilder<Stage1Action>& t) {
//           t.field("pot", &Stage1Action::pot);           // filled from JSON by name
//           t.handler("onTapPot", &Stage1Action::onTapPot); // "Stage1Action.onTapPot"
//       }
//   };
//   ENGINE_REGISTER_COMPONENT(Stage1Action)   // in the .cpp
//
// Field kinds: bool, int, float, std::string, Vec2 ([x, y]), Color ([r, g, b, a] or "#RRGGBBAA"),
// Sprite (asset path of a picture that must exist), ObjectHandle and T* or ComponentHandle<T>
// (object path; "~/a/b" is relative to the enclosing prefab instance), TapActionList (handler
// specs), and std::vector of any of these. Unknown names are load errors.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TapAction.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

using Json = nlohmann::json;

// What a field parser may ask of the scene being loaded.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    // Records a load error for the current object and field.
    virtual void fail(const std::string& reason) = 0;
    // Runs after every object of the scene exists (object references resolve there).
    virtual void afterBuild(std::function<void()> step) = 0;
    // The object whose component is being filled (inside an afterBuild step too).
    virtual GameObject& currentObject() = 0;
    // An object of the scene by path (relative to the prefab instance with "~/"); null and a
    // recorded error when missing. Only valid inside an afterBuild step.
    virtual GameObject* resolveObject(const std::string& path) = 0;
    virtual bool pictureExists(const std::string& assetPath) const = 0;
    // A tap action from a handler spec ("Type.method" or {"call", "arg", "target"}); records
    // an error and returns an empty action when it cannot be bound. afterBuild only.
    virtual TapAction resolveTapAction(const Json& spec) = 0;
};

// ---- field parsing ----

template <class T, class = void>
struct FieldTraits; // no parser for this field type: add a specialisation

void parseField(const Json& j, bool& out, FieldContext& ctx);
void parseField(const Json& j, int& out, FieldContext& ctx);
void parseField(const Json& j, float& out, FieldContext& ctx);
void parseField(const Json& j, std::string& out, FieldContext& ctx);
void parseField(const Json& j, Vec2& out, FieldContext& ctx);
void parseField(const Json& j, Color& out, FieldContext& ctx);
void parseField(const Json& j, Sprite& out, FieldContext& ctx);
void parseField(const Json& j, ObjectHandle& out, FieldContext& ctx);
void parseField(const Json& j, TapActionList& out, FieldContext& ctx);

template <class T>
void parseField(const Json& j, T*& out, FieldContext& ctx) requires std::is_base_of_v<Component, T> {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (!j.is_string()) return ctx.fail("expected an object path");
    const std::string path = j.get<std::string>();
    ctx.afterBuild([&out, path, &ctx] {
        GameObject* object = ctx.resolveObject(path);
        if (!object) return;
        out = object->getComponent<T>();
        if (!out) ctx.fail("object \"" + path + "\" has no " + std::string(T::TYPE_NAME));
    });
}

template <class T>
void parseField(const Json& j, ComponentHandle<T>& out, FieldContext& ctx) {
    if (j.is_null()) return;
    if (!j.is_string()) return ctx.fail("expected an object path");
    const std::string path = j.get<std::string>();
    ctx.afterBuild([&out, path, &ctx] {
        GameObject* object = ctx.resolveObject(path);
        if (!object) return;
        T* component = object->getComponent<T>();
        if (!component) ctx.fail("object \"" + path + "\" has no " + std::string(T::TYPE_NAME));
        out = ComponentHandle<T>(component);
    });
}

template <class T>
void parseField(const Json& j, std::vector<T>& out, FieldContext& ctx) {
    if (!j.is_array()) return ctx.fail("expected a list");
    out.clear();
    out.resize(j.size()); // elements keep their address: references resolve into them later
    for (size_t i = 0; i < j.size(); ++i) parseField(j[i], out[i], ctx);
}

// ---- the registry ----

struct HandlerInfo {
    int arity = 0; // 0 or 1
    std::function<void(Component&, const Json& argument)> call;
    std::function<bool(const Json& argument)> accepts; // the argument has the parameter's type
};

struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::map<std::string, std::function<void(Component&, const Json&, FieldContext&)>, std::less<>> fields;
    std::map<std::string, HandlerInfo, std::less<>> handlers;
};

class TypeRegistry {
public:
    void add(TypeInfo info);
    const TypeInfo* find(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, TypeInfo, std::less<>> types_;
};

TypeRegistry& typeRegistry();

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class M, class C>
    TypeBuilder& field(const std::string& name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to the type or a base of it");
        info_.fields[name] = [member](Component& c, const Json& j, FieldContext& ctx) {
            parseField(j, static_cast<T&>(c).*member, ctx);
        };
        return *this;
    }

    template <class C>
    TypeBuilder& handler(const std::string& name, void (C::*method)()) {
        info_.handlers[name] = {0, [method](Component& c, const Json&) { (static_cast<T&>(c).*method)(); },
                                [](const Json& j) { return j.is_null(); }};
        return *this;
    }

    template <class C, class A>
    TypeBuilder& handler(const std::string& name, void (C::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        info_.handlers[name] = {1,
                                [method](Component& c, const Json& j) { (static_cast<T&>(c).*method)(j.get<Arg>()); },
                                [](const Json& j) {
                                    if constexpr (std::is_same_v<Arg, bool>) return j.is_boolean();
                                    else if constexpr (std::is_arithmetic_v<Arg>) return j.is_number();
                                    else return j.is_string();
                                }};
        return *this;
    }

private:
    TypeInfo& info_;
};

template <class T>
bool registerComponentType() {
    TypeInfo info;
    info.name = std::string(T::TYPE_NAME);
    info.create = [] { return std::make_unique<T>(); };
    TypeBuilder<T> builder(info);
    if constexpr (requires { T::describe(builder); }) T::describe(builder);
    typeRegistry().add(std::move(info));
    return true;
}

} // namespace engine

// Inside a component class: its registered name.
#define ENGINE_COMPONENT(T)                                                                                  \
public:                                                                                                      \
    static constexpr std::string_view TYPE_NAME = #T;                                                        \
    std::string_view typeName() const override { return TYPE_NAME; }                                         \
                                                                                                             \
private:

// In the component's .cpp: registers the type when the program starts.
#define ENGINE_REGISTER_COMPONENT(T) ENGINE_REGISTER_COMPONENT_AT(T, __LINE__)
#define ENGINE_REGISTER_COMPONENT_AT(T, line) ENGINE_REGISTER_COMPONENT_NAMED(T, line)
#define ENGINE_REGISTER_COMPONENT_NAMED(T, line)                                                             \
    namespace {                                                                                              \
    [[maybe_unused]] const bool componentRegistered##line = ::engine::registerComponentType<T>();            \
    }
