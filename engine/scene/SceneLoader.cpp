#include "engine/scene/SceneLoader.h"

#include "engine/core/BoundedJson.h"

#include "engine/scene/TypeRegistry.h"

#include <map>
#include <set>
#include <sstream>

namespace engine {
namespace {

constexpr int MAX_PREFAB_DEPTH = 16;
const std::set<std::string, std::less<>> OBJECT_KEYS = {
    "name", "tag", "active", "rect", "components", "children", "prefab", "overrides", "$prefabRoot"};
const std::set<std::string, std::less<>> RECT_KEYS = {"anchorMin", "anchorMax", "anchor", "stretch", "pivot",
                                                      "pos",       "size",      "scale",  "rotation"};

// Everything one build needs; collects the first error and stops adding more once failed.
class BuildContext final : public FieldContext {
public:
    BuildContext(const SceneLoader& loader, Scene& scene, std::string file)
        : loader_(loader), scene_(scene), file_(std::move(file)) {}

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

    void failAt(const std::string& where, const std::string& reason) {
        if (error_.empty()) error_ = file_ + ": " + (where.empty() ? "" : where + ": ") + reason;
    }

    void fail(const std::string& reason) override {
        std::string where = objectPath_;
        if (!field_.empty()) where += (where.empty() ? "" : ": ") + field_;
        failAt(where, reason);
    }

    void afterBuild(std::function<void()> step) override {
        // restore the place the step came from, so its errors name it
        steps_.push_back([this, step = std::move(step), path = objectPath_, field = field_, object = object_,
                          root = prefabRoot_] {
            objectPath_ = path;
            field_ = field;
            object_ = object;
            prefabRoot_ = root;
            step();
        });
    }

    GameObject& currentObject() override { return *object_; }

    GameObject* resolveObject(const std::string& path) override {
        GameObject* found = nullptr;
        if (path.rfind("~/", 0) == 0) {
            if (!prefabRoot_) {
                fail("\"" + path + "\" is relative to a prefab, but this object is not inside one");
                return nullptr;
            }
            found = prefabRoot_->findByPath(path.substr(2));
        } else {
            found = scene_.findByPath(path);
        }
        if (!found) fail("no object \"" + path + "\" in the scene");
        return found;
    }

    bool pictureExists(const std::string& assetPath) const override {
        return loader_.pictureExists(assetPath);
    }

    TapAction resolveTapAction(const Json& spec) override {
        std::string call;
        Json argument;
        std::string target;
        if (spec.is_string()) {
            call = spec.get<std::string>();
        } else if (spec.is_object() && spec.contains("call") && spec["call"].is_string()) {
            for (const auto& [key, value] : spec.items())
                if (key != "call" && key != "arg" && key != "target") {
                    fail("unknown key \"" + key + "\" in a handler");
                    return {};
                }
            call = spec["call"].get<std::string>();
            if (spec.contains("arg")) argument = spec["arg"];
            if (spec.contains("target")) {
                if (!spec["target"].is_string()) {
                    fail("a handler's target must be an object path");
                    return {};
                }
                target = spec["target"].get<std::string>();
            }
        } else {
            fail("a handler is \"Type.method\" or {\"call\": \"Type.method\", \"arg\": ..., \"target\": "
                 "path}");
            return {};
        }
        const size_t dot = call.rfind('.');
        if (dot == std::string::npos) {
            fail("handler \"" + call + "\" must be written \"Type.method\"");
            return {};
        }
        const std::string typeName = call.substr(0, dot);
        const std::string method = call.substr(dot + 1);
        const TypeInfo* type = typeRegistry().find(typeName);
        if (!type) {
            fail("handler \"" + call + "\": unknown component type \"" + typeName + "\"");
            return {};
        }
        auto handler = type->handlers.find(method);
        if (handler == type->handlers.end()) {
            fail("unknown handler \"" + call + "\"");
            return {};
        }
        const HandlerInfo& info = handler->second;
        if (!info.accepts(argument)) {
            fail("handler \"" + call + "\" " +
                 (info.arity == 0 ? "takes no argument" : "needs an argument of its parameter's type"));
            return {};
        }
        Component* component = nullptr;
        if (!target.empty()) {
            GameObject* object = resolveObject(target);
            if (!object) return {};
            component = object->getComponentByTypeName(typeName);
            if (!component) fail("handler \"" + call + "\": object \"" + target + "\" has no " + typeName);
        } else {
            scene_.visit([&](GameObject& o) {
                if (!component) component = o.getComponentByTypeName(typeName);
                return !component;
            });
            if (!component) fail("handler \"" + call + "\": no " + typeName + " in the scene");
        }
        if (!component) return {};
        std::string argumentText;
        if (!argument.is_null())
            argumentText = argument.is_string() ? argument.get<std::string>() : argument.dump();
        ComponentHandle<Component> handle(component);
        const HandlerInfo* infoPtr = &info;
        return {call, argumentText, [handle, infoPtr, argument] {
                    if (Component* c = handle.get()) infoPtr->call(*c, argument);
                }};
    }

    // ---- building ----

    const Json* prefab(const std::string& name) {
        auto cached = prefabs_.find(name);
        if (cached != prefabs_.end()) return &cached->second;
        const AssetText file = loader_.assets().readText("scenes/prefabs/" + name + ".json");
        if (!file.ok()) {
            failAt(objectPath_, "no prefab \"" + name + "\" (" + file.error + ")");
            return nullptr;
        }
        BoundedJson parsed = parseBoundedJson(file.text);
        if (!parsed.ok()) {
            failAt(objectPath_, "prefab \"" + name + "\" is " + parsed.error);
            return nullptr;
        }
        return &prefabs_.emplace(name, std::move(parsed.value)).first->second;
    }

    // Replaces every prefab use by the prefab's objects with the use's changes merged in.
    bool expand(Json& node, const std::string& where, int depth) {
        if (!node.is_object()) {
            failAt(where, "an object must be a JSON object");
            return false;
        }
        if (depth > MAX_PREFAB_DEPTH) {
            failAt(where, "prefabs nest too deeply (does a prefab use itself?)");
            return false;
        }
        if (node.contains("name") && !node["name"].is_string()) {
            failAt(where, "an object's \"name\" must be a text");
            return false;
        }
        const std::string name = node.value("name", std::string("?"));
        const std::string here = where.empty() ? name : where + "/" + name;
        if (node.contains("children")) {
            if (!node["children"].is_array()) {
                failAt(here, "\"children\" must be a list");
                return false;
            }
            for (auto& child : node["children"])
                if (!expand(child, here, depth)) return false;
        }
        if (!node.contains("prefab")) return true;
        if (!node["prefab"].is_string()) {
            failAt(here, "\"prefab\" must name a prefab");
            return false;
        }
        const std::string prefabName = node["prefab"].get<std::string>();
        objectPath_ = here;
        const Json* definition = prefab(prefabName);
        if (!definition) return false;
        Json base = *definition;
        if (!expand(base, where, depth + 1)) return false;
        base["$prefabRoot"] = true;
        Json patch = node;
        patch.erase("prefab");
        if (!merge(base, patch, here)) return false;
        node = std::move(base);
        return true;
    }

    bool merge(Json& base, const Json& patch, const std::string& where) {
        for (const auto& [key, value] : patch.items()) {
            if (key == "rect") {
                if (!value.is_object()) return failAt(where, "\"rect\" must be an object"), false;
                for (const auto& [rk, rv] : value.items())
                    base["rect"][rk] = rv;
            } else if (key == "components") {
                if (!value.is_array()) return failAt(where, "\"components\" must be a list"), false;
                for (const auto& component : value) {
                    if (!component.is_object() || !component.contains("type"))
                        return failAt(where, "a component needs a \"type\""), false;
                    Json* existing = nullptr;
                    for (auto& c : base["components"])
                        if (c.value("type", "") == component["type"]) existing = &c;
                    if (!existing) {
                        base["components"].push_back(component);
                        continue;
                    }
                    for (const auto& [ck, cv] : component.items())
                        (*existing)[ck] = cv;
                }
            } else if (key == "children") {
                for (const auto& child : value)
                    base["children"].push_back(child);
            } else if (key == "overrides") {
                if (!value.is_object())
                    return failAt(where, "\"overrides\" must map object paths to changes"), false;
                for (const auto& [path, change] : value.items()) {
                    Json* target = descendant(base, path);
                    if (!target)
                        return failAt(where, "override of \"" + path + "\": no such object in the prefab"),
                               false;
                    if (!change.is_object())
                        return failAt(where, "override of \"" + path + "\" must be an object"), false;
                    if (!merge(*target, change, where + "/" + path)) return false;
                }
            } else {
                base[key] = value;
            }
        }
        return true;
    }

    static Json* descendant(Json& node, const std::string& path) {
        Json* current = &node;
        std::stringstream parts(path);
        std::string part;
        while (std::getline(parts, part, '/')) {
            Json* next = nullptr;
            if (current->contains("children"))
                for (auto& child : (*current)["children"])
                    if (child.value("name", "") == part) next = &child;
            if (!next) return nullptr;
            current = next;
        }
        return current;
    }

    void buildObject(const Json& node, GameObject* parent, GameObject* prefabRoot) {
        if (failed()) return;
        const std::string parentPath = parent ? parent->path() : "";
        if (!node.contains("name") || !node["name"].is_string()) {
            failAt(parentPath, "an object has no \"name\"");
            return;
        }
        GameObject& object = scene_.createObject(node["name"].get<std::string>(), parent);
        object_ = &object;
        objectPath_ = object.path();
        field_.clear();
        if (node.value("$prefabRoot", false)) prefabRoot = &object;
        prefabRoot_ = prefabRoot;
        for (const auto& [key, value] : node.items())
            if (!OBJECT_KEYS.contains(key)) return fail("unknown key \"" + key + "\"");
        if (node.contains("tag")) {
            if (!node["tag"].is_string()) return fail("\"tag\" must be a text");
            object.setTag(node["tag"].get<std::string>());
        }
        if (node.contains("active")) {
            if (!node["active"].is_boolean()) return fail("\"active\" must be true or false");
            object.setActive(node["active"].get<bool>());
        }
        if (node.contains("rect")) buildRect(node["rect"], object.transform());
        if (node.contains("components")) {
            if (!node["components"].is_array()) return fail("\"components\" must be a list");
            for (const auto& component : node["components"])
                buildComponent(component, object);
        }
        if (node.contains("children"))
            for (const auto& child : node["children"])
                buildObject(child, &object, prefabRoot);
    }

    void buildRect(const Json& rect, RectTransform& t) {
        if (!rect.is_object()) return fail("\"rect\" must be an object");
        for (const auto& [key, value] : rect.items())
            if (!RECT_KEYS.contains(key)) return fail("unknown rect key \"" + key + "\"");
        auto vec = [&](const char* key, Vec2 fallback) {
            Vec2 v = fallback;
            if (rect.contains(key)) {
                field_ = std::string("rect.") + key;
                parseField(rect[key], v, *this);
                field_.clear();
            }
            return v;
        };
        Vec2 anchorMin = vec("anchor", t.anchorMin());
        Vec2 anchorMax = rect.contains("anchor") ? anchorMin : t.anchorMax();
        if (rect.value("stretch", false)) {
            anchorMin = {0, 0};
            anchorMax = {1, 1};
            t.setSizeDelta({0, 0});
        }
        t.setAnchors(vec("anchorMin", anchorMin), vec("anchorMax", anchorMax));
        t.setPivot(vec("pivot", t.pivot()));
        t.setAnchoredPosition(vec("pos", t.anchoredPosition()));
        t.setSizeDelta(vec("size", t.sizeDelta()));
        t.setLocalScale(vec("scale", t.localScale()));
        if (rect.contains("rotation")) {
            float degrees = 0;
            field_ = "rect.rotation";
            parseField(rect["rotation"], degrees, *this);
            field_.clear();
            t.setLocalRotation(degrees);
        }
    }

    void buildComponent(const Json& node, GameObject& object) {
        if (failed()) return;
        if (!node.is_object() || !node.contains("type") || !node["type"].is_string())
            return fail("a component needs a \"type\"");
        const std::string typeName = node["type"].get<std::string>();
        const TypeInfo* type = typeRegistry().find(typeName);
        if (!type) return fail("unknown component \"" + typeName + "\"");
        Component& component = object.addComponent(type->create());
        for (const auto& [key, value] : node.items()) {
            if (key == "type") continue;
            if (key == "enabled") {
                if (!value.is_boolean()) return fail(typeName + ".enabled must be true or false");
                component.setEnabled(value.get<bool>());
                continue;
            }
            auto setter = type->fields.find(key);
            if (setter == type->fields.end()) return fail("unknown field \"" + key + "\" of " + typeName);
            field_ = typeName + "." + key;
            setter->second(component, value, *this);
            field_.clear();
            if (failed()) return;
        }
        for (const std::string& name : type->requiredFields)
            if (!node.contains(name) || node[name].is_null()) {
                field_ = typeName;
                return fail("field \"" + name + "\" is required");
            }
    }

    void runSteps() {
        for (size_t i = 0; i < steps_.size() && !failed(); ++i)
            steps_[i]();
    }

private:
    const SceneLoader& loader_;
    Scene& scene_;
    std::string file_;
    std::string error_;
    std::string objectPath_;
    std::string field_;
    GameObject* object_ = nullptr;
    GameObject* prefabRoot_ = nullptr;
    std::vector<std::function<void()>> steps_;
    std::map<std::string, Json> prefabs_;
};

} // namespace

std::filesystem::path picturePath(const std::filesystem::path& assetRoot, std::string_view assetPath) {
    std::string relative(assetPath);
    while (!relative.empty() && relative.front() == '/')
        relative.erase(0, 1);
    if (relative.size() < 4 || relative.compare(relative.size() - 4, 4, ".png") != 0) relative += ".png";
    return assetRoot / relative;
}

SceneLoader::SceneLoader(std::filesystem::path assetRoot) : assets_(std::move(assetRoot)) {}

bool SceneLoader::pictureExists(const std::string& assetPath) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(picturePath(assets_.root(), assetPath), ec);
}

SceneBuild SceneLoader::build(const std::string& sceneName) const {
    const std::string assetPath = "scenes/" + sceneName + ".json";
    const AssetText file = assets_.readText(assetPath);
    if (!file.ok()) return {nullptr, file.error + " (scene \"" + sceneName + "\")"};
    return buildFromText(sceneName, file.text, (assets_.root() / assetPath).string());
}

SceneBuild SceneLoader::buildFromText(const std::string& sceneName, const std::string& text,
                                      const std::string& fileLabel) const {
    BoundedJson parsed = parseBoundedJson(text);
    if (!parsed.ok()) return {nullptr, fileLabel + ": " + parsed.error};
    Json document = std::move(parsed.value);
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
        return {nullptr, fileLabel + ": a scene file is {\"objects\": [...]}"};
    for (const auto& [key, value] : document.items())
        if (key != "objects") return {nullptr, fileLabel + ": unknown top-level key \"" + key + "\""};

    auto scene = std::make_unique<Scene>(sceneName);
    BuildContext ctx(*this, *scene, fileLabel);
    Json objects = document["objects"];
    // A value of a kind the reading code did not look for (a key's text where an object stands, a
    // list merged into a prefab's object) is the file's fault: it is refused, never a crash.
    try {
        for (auto& node : objects)
            if (!ctx.expand(node, "", 0)) return {nullptr, ctx.error()};
        for (const auto& node : objects)
            ctx.buildObject(node, nullptr, nullptr);
    } catch (const Json::exception& e) {
        return {nullptr, fileLabel + ": a value of the wrong kind (" + e.what() + ")"};
    }
    if (!ctx.failed()) ctx.runSteps();
    if (ctx.failed()) return {nullptr, ctx.error()};
    return {std::move(scene), ""};
}

} // namespace engine
