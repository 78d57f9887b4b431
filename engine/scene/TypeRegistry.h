// Component types registered by name, with the fields a scene file may set and the handlers a
// button may call. A component type declares each scene-facing member once, where it declares it,
// and the scene names it by the member's own name:
//
//   class Stage1Action : public engine::Component {
//       ENGINE_COMPONENT(Stage1Action)
//   public:
//       ENGINE_FIELD(engine::ObjectHandle, pot);              // "pot": "Canvas/Room/pot" (required)
//       ENGINE_OPTIONAL_FIELD(float, speed, 1.0f);            // "speed": 2 (may be left out)
//       ENGINE_HANDLER(onTapPot);                             // "Stage1Action.onTapPot"
//   };
//   ENGINE_REGISTER_COMPONENT(Stage1Action)   // in the .cpp
//
// A required field the scene leaves out (or sets to null) fails the load, naming the file, the
// object and the field. A base class shares its members the same way after ENGINE_FIELDS_OF(Base);
// a type takes them with t.declared<Base>() in its describe(), which a base usually provides as a
// template for every type under it. describe() also binds members the long way:
//
//       static void describe(engine::TypeBuilder<Panel>& t) {
//           t.field("label", &Panel::label);          // may be left out
//           t.required("target", &Panel::target);     // must be set
//           t.handler("tapWith", &Panel::tapWith);    // a handler with one argument
//       }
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
#include <set>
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
    std::set<std::string, std::less<>> requiredFields; // the scene must set them, and not to null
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

// The fields and handlers a class declares with ENGINE_FIELD, ENGINE_OPTIONAL_FIELD and
// ENGINE_HANDLER, in the order declared. Filled while the program starts, before the types that
// use them register (a class's declarations come before its ENGINE_REGISTER_COMPONENT).
template <class C>
class DeclaredMembers {
public:
    struct Field {
        const char* name;
        bool required;
        void (*parse)(Component&, const Json&, FieldContext&);
    };
    struct Handler {
        const char* name;
        void (*call)(Component&);
    };

    static std::vector<Field>& fields() {
        static std::vector<Field> list;
        return list;
    }
    static std::vector<Handler>& handlers() {
        static std::vector<Handler> list;
        return list;
    }

    template <auto Member>
    static bool addField(const char* name, bool required) {
        fields().push_back({name, required, [](Component& c, const Json& j, FieldContext& ctx) {
                                parseField(j, static_cast<C&>(c).*Member, ctx);
                            }});
        return true;
    }
    template <auto Method>
    static bool addHandler(const char* name) {
        handlers().push_back({name, [](Component& c) { (static_cast<C&>(c).*Method)(); }});
        return true;
    }
};

template <class T>
class TypeBuilder {
public:
    using Type = T;

    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // The members C (T or a base of it) declared with ENGINE_FIELD and friends.
    template <class C>
    TypeBuilder& declared() {
        static_assert(std::is_base_of_v<C, T>, "the members must belong to the type or a base of it");
        for (const auto& field : DeclaredMembers<C>::fields()) {
            info_.fields[field.name] = field.parse;
            if (field.required) info_.requiredFields.insert(field.name);
        }
        for (const auto& handler : DeclaredMembers<C>::handlers())
            info_.handlers[handler.name] = {0, [call = handler.call](Component& c, const Json&) { call(c); },
                                            [](const Json& j) { return j.is_null(); }};
        return *this;
    }

    // A field the scene must set: a reference the type cannot do without.
    template <class M, class C>
    TypeBuilder& required(const std::string& name, M C::*member) {
        field(name, member);
        info_.requiredFields.insert(name);
        return *this;
    }

    template <class M, class C>
    TypeBuilder& field(const std::string& name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to the type or a base of it");
        info_.fields[name] = [member](Component& c, const Json& j, FieldContext& ctx) {
            parseField(j, static_cast<T&>(c).*member, ctx);
        };
        return *this;
    }

    // A field the scene hands to a setter, for fields whose setter does more than store the value
    // (marks the screen for a redraw). The value is parsed from the getter's; the setter runs once
    // every object of the scene exists, before any awake().
    template <class G, class C, class D, class S>
    TypeBuilder& field(const std::string& name, G (C::*getter)() const, void (D::*setter)(S)) {
        static_assert(std::is_base_of_v<C, T> && std::is_base_of_v<D, T>,
                      "the getter and the setter must belong to the type or a base of it");
        info_.fields[name] = [getter, setter](Component& c, const Json& j, FieldContext& ctx) {
            T& component = static_cast<T&>(c);
            auto value = std::make_shared<std::remove_cvref_t<G>>((component.*getter)());
            parseField(j, *value, ctx);
            ctx.afterBuild([&component, setter, value] { (component.*setter)(std::move(*value)); });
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
    builder.template declared<T>();
    if constexpr (requires { T::describe(builder); }) T::describe(builder);
    typeRegistry().add(std::move(info));
    return true;
}

} // namespace engine

// Inside a component class: its registered name.
#define ENGINE_COMPONENT(T)                                                                                  \
public:                                                                                                      \
    using Self = T;                                                                                          \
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

// Inside a class that is not itself registered but whose members the types under it share.
#define ENGINE_FIELDS_OF(T)                                                                                  \
public:                                                                                                      \
    using Self = T;                                                                                          \
                                                                                                             \
private:

// Declares a member the scene must set, under the member's name.
#define ENGINE_FIELD(Type, name)                                                                             \
    Type name{};                                                                                             \
    static inline const bool name##Declared_ =                                                               \
        ::engine::DeclaredMembers<Self>::addField<&Self::name>(#name, true)

// Declares a member the scene may leave out: it keeps its initial value (after the name) then.
#define ENGINE_OPTIONAL_FIELD(Type, name, ...)                                                               \
    Type name{__VA_ARGS__};                                                                                  \
    static inline const bool name##Declared_ =                                                               \
        ::engine::DeclaredMembers<Self>::addField<&Self::name>(#name, false)

// Declares `void name()`, a handler a button may call as "Type.name".
#define ENGINE_HANDLER(name)                                                                                 \
    void name();                                                                                             \
    static inline const bool name##Declared_ = ::engine::DeclaredMembers<Self>::addHandler<&Self::name>(#name)
