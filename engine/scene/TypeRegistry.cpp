#include "engine/scene/TypeRegistry.h"

#include "engine/core/Log.h"

#include <cassert>
#include <cstdio>

namespace engine {

TypeRegistry& typeRegistry() {
    static TypeRegistry registry; // made on first use, before any static registration runs
    return registry;
}

void TypeRegistry::add(TypeInfo info) {
    assert(!types_.contains(info.name) && "A component type is registered twice: keep one ENGINE_REGISTER_COMPONENT.");
    types_.emplace(info.name, std::move(info));
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

std::vector<std::string> TypeRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, info] : types_) out.push_back(name);
    return out;
}

void runTapActions(const TapActionList& actions) {
    const TapActionList copy = actions;
    for (const TapAction& action : copy)
        if (action.call) action.call();
}

// ---- field parsers ----

void parseField(const Json& j, bool& out, FieldContext& ctx) {
    if (!j.is_boolean()) return ctx.fail("expected true or false");
    out = j.get<bool>();
}

void parseField(const Json& j, int& out, FieldContext& ctx) {
    if (!j.is_number_integer()) return ctx.fail("expected a whole number");
    out = j.get<int>();
}

void parseField(const Json& j, float& out, FieldContext& ctx) {
    if (!j.is_number()) return ctx.fail("expected a number");
    out = j.get<float>();
}

void parseField(const Json& j, std::string& out, FieldContext& ctx) {
    if (!j.is_string()) return ctx.fail("expected a text");
    out = j.get<std::string>();
}

void parseField(const Json& j, Vec2& out, FieldContext& ctx) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        return ctx.fail("expected [x, y]");
    out = {j[0].get<float>(), j[1].get<float>()};
}

void parseField(const Json& j, Color& out, FieldContext& ctx) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        const bool ok = (s.size() == 7 && std::sscanf(s.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3) ||
                        (s.size() == 9 && std::sscanf(s.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4);
        if (!ok) return ctx.fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
        out = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
        return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return ctx.fail("expected [r, g, b] or [r, g, b, a]");
    for (const auto& v : j)
        if (!v.is_number()) return ctx.fail("colour channels must be numbers from 0 to 1");
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
}

void parseField(const Json& j, Sprite& out, FieldContext& ctx) {
    if (j.is_null()) {
        out = {};
        return;
    }
    if (!j.is_string()) return ctx.fail("expected a picture's asset path");
    out.path = j.get<std::string>();
    if (!out.path.empty() && !ctx.pictureExists(out.path)) ctx.fail("picture \"" + out.path + "\" does not exist");
}

void parseField(const Json& j, ObjectHandle& out, FieldContext& ctx) {
    if (j.is_null()) return;
    if (!j.is_string()) return ctx.fail("expected an object path");
    const std::string path = j.get<std::string>();
    ctx.afterBuild([&out, path, &ctx] { out = ObjectHandle(ctx.resolveObject(path)); });
}

void parseField(const Json& j, TapActionList& out, FieldContext& ctx) {
    if (!j.is_array()) return ctx.fail("expected a list of handlers");
    out.clear();
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        const Json spec = j[i];
        ctx.afterBuild([&out, i, spec, &ctx] { out[i] = ctx.resolveTapAction(spec); });
    }
}

} // namespace engine
