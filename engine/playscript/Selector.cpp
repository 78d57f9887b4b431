#include "engine/playscript/Selector.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view TAG_PREFIX = "tag:";

bool isHandlerCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

// Splits "a/b/c" into names; false when a name is empty.
bool splitNames(std::string_view text, std::vector<std::string>& names) {
    size_t start = 0;
    for (;;) {
        const size_t slash = text.find('/', start);
        const std::string_view name =
            text.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (name.empty()) return false;
        names.emplace_back(name);
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::string listPaths(const std::vector<GameObject*>& objects) {
    std::string list;
    for (const GameObject* o : objects)
        list += (list.empty() ? "" : ", ") + o->path();
    return std::to_string(objects.size()) + ": " + list;
}

// Exactly one of the candidates, or the failure naming them.
Resolution single(const std::vector<GameObject*>& found, std::string expected, std::string none) {
    Resolution r;
    if (found.size() == 1) {
        r.object = found.front();
        return r;
    }
    r.none = found.empty();
    r.failure = {std::move(expected), found.empty() ? std::move(none) : listPaths(found)};
    return r;
}

Resolution byName(const Selector& s, const SceneManager& scenes) {
    std::string none = "none";
    if (!scenes.findAllNamed(s.text, true).empty()) none += " active (only inactive ones)";
    return single(scenes.findAllNamed(s.text), "one active object named \"" + s.text + "\"", none);
}

// The buttons (and held buttons) whose actions answer to the handler, and every binding of it
// seen on the way, so that a missing argument can list the ones there are.
struct HandlerSearch {
    std::vector<GameObject*> matches;
    std::vector<std::string> arguments;
};

// `activeOnly` false: on every button of the loaded scenes, active and enabled or not.
HandlerSearch searchHandler(const Selector& s, const SceneManager& scenes, bool activeOnly = true) {
    HandlerSearch search;
    const auto consider = [&](GameObject& o, const TapActionList& actions) {
        for (const TapAction& action : actions) {
            if (!handlerMatches(action.handler, s.text)) continue;
            search.arguments.push_back(action.argument);
            if (s.argument && action.argument != *s.argument) continue;
            if (std::find(search.matches.begin(), search.matches.end(), &o) == search.matches.end())
                search.matches.push_back(&o);
        }
    };
    scenes.visit([&](GameObject& o) {
        if (activeOnly && !o.activeInHierarchy()) return false;
        for (const auto& component : o.components()) {
            if (activeOnly && !component->enabled()) continue;
            if (const auto* button = dynamic_cast<const Button*>(component.get()))
                consider(o, button->tapActions());
            if (const auto* hold = dynamic_cast<const HoldButton*>(component.get())) {
                consider(o, hold->onPress);
                consider(o, hold->onRelease);
            }
        }
        return true;
    });
    return search;
}

Resolution byHandler(const Selector& s, const SceneManager& scenes) {
    const HandlerSearch search = searchHandler(s, scenes);
    std::string wanted = s.text + (s.argument ? "(" + *s.argument + ")" : "");
    std::string none = "none";
    if (s.argument && !search.arguments.empty()) {
        std::string seen;
        for (const std::string& a : search.arguments)
            seen += (seen.empty() ? "" : ", ") + a;
        none += " (it is bound with: " + seen + ")";
    }
    return single(search.matches, "one active button calling " + wanted, none);
}

Resolution byTag(const Selector& s, const SceneManager& scenes, std::vector<std::string>& children) {
    // the longest leading part that some active object carries as its tag
    for (std::string_view tag = s.text;; tag = tag.substr(0, tag.rfind('/'))) {
        const std::vector<GameObject*> found = scenes.findAllWithTag(tag);
        if (!found.empty()) {
            if (tag.size() < s.text.size())
                splitNames(std::string_view(s.text).substr(tag.size() + 1), children);
            return single(found, "one active object tagged \"" + std::string(tag) + "\"", "");
        }
        if (tag.find('/') == std::string_view::npos)
            return single({}, "one active object tagged \"" + s.text + "\"", "none");
    }
}

// Whether `names` lead from the object down through its children, active or not.
bool hasChildPath(const GameObject& object, const std::vector<std::string>& names, size_t from = 0) {
    if (from == names.size()) return true;
    for (const auto& child : object.children())
        if (!child->isDestroyed() && child->name() == names[from] && hasChildPath(*child, names, from + 1))
            return true;
    return false;
}

} // namespace

bool existsInLoadedScenes(const Selector& selector, const SceneManager& scenes) {
    const auto anyLeadsOn = [&](const std::vector<GameObject*>& objects,
                                const std::vector<std::string>& names) {
        return std::any_of(objects.begin(), objects.end(),
                           [&](const GameObject* o) { return hasChildPath(*o, names); });
    };
    switch (selector.kind) {
    case Selector::Kind::Name:
        return anyLeadsOn(scenes.findAllNamed(selector.text, true), selector.children);
    case Selector::Kind::Handler:
        return anyLeadsOn(searchHandler(selector, scenes, false).matches, selector.children);
    case Selector::Kind::Tag:
        break;
    }
    // every split of "a/b/c" into a tag and child names, as the active search tries the longest
    for (std::string_view tag = selector.text;; tag = tag.substr(0, tag.rfind('/'))) {
        std::vector<std::string> names;
        if (tag.size() < selector.text.size())
            splitNames(std::string_view(selector.text).substr(tag.size() + 1), names);
        std::vector<GameObject*> tagged;
        scenes.visit([&](GameObject& o) {
            if (o.tag() == tag) tagged.push_back(&o);
            return true;
        });
        if (anyLeadsOn(tagged, names)) return true;
        if (tag.find('/') == std::string_view::npos) return false;
    }
}

bool handlerMatches(std::string_view actionHandler, std::string_view wanted) {
    if (wanted.find('.') != std::string_view::npos) return actionHandler == wanted;
    const size_t dot = actionHandler.rfind('.');
    return actionHandler.substr(dot == std::string_view::npos ? 0 : dot + 1) == wanted;
}

std::optional<Selector> parseSelector(std::string_view text, std::string& error) {
    Selector s;
    s.spelled = std::string(text);
    std::string_view rest;
    if (text.starts_with(TAG_PREFIX)) {
        s.kind = Selector::Kind::Tag;
        s.text = std::string(text.substr(TAG_PREFIX.size()));
        std::vector<std::string> parts;
        if (s.text.empty() || !splitNames(s.text, parts)) {
            error = "a tag selector reads tag:TAG, with no empty part between slashes";
            return std::nullopt;
        }
        return s;
    }
    if (text.starts_with('@')) {
        s.kind = Selector::Kind::Handler;
        size_t end = 1;
        while (end < text.size() && isHandlerCharacter(text[end]))
            ++end;
        s.text = std::string(text.substr(1, end - 1));
        if (s.text.empty() || s.text.front() == '.' || s.text.back() == '.') {
            error = "a handler selector reads @handler or @Type.handler";
            return std::nullopt;
        }
        if (end < text.size() && text[end] == '(') {
            // the argument runs to the matching parenthesis, so it may hold parentheses itself
            int depth = 0;
            size_t close = end;
            for (; close < text.size(); ++close) {
                if (text[close] == '(') ++depth;
                if (text[close] == ')' && --depth == 0) break;
            }
            if (close == text.size()) {
                error = "the argument of " + std::string(text.substr(0, end)) + " has no closing ')'";
                return std::nullopt;
            }
            s.argument = std::string(text.substr(end + 1, close - end - 1));
            end = close + 1;
        }
        if (end < text.size() && text[end] != '/') {
            error = "unexpected '" + std::string(1, text[end]) + "' in the handler selector " + s.spelled;
            return std::nullopt;
        }
        rest = end < text.size() ? text.substr(end + 1) : std::string_view{};
        if (end < text.size() && !splitNames(rest, s.children)) {
            error = "a child name after '/' is missing in " + s.spelled;
            return std::nullopt;
        }
        return s;
    }
    std::vector<std::string> names;
    if (text.empty() || !splitNames(text, names)) {
        error = text.empty() ? "a selector is missing" : "a name between slashes is missing in " + s.spelled;
        return std::nullopt;
    }
    s.text = names.front();
    s.children.assign(names.begin() + 1, names.end());
    return s;
}

Resolution resolveSelector(const Selector& selector, const SceneManager& scenes) {
    std::vector<std::string> children = selector.children;
    Resolution r;
    switch (selector.kind) {
    case Selector::Kind::Name:
        r = byName(selector, scenes);
        break;
    case Selector::Kind::Handler:
        r = byHandler(selector, scenes);
        break;
    case Selector::Kind::Tag:
        r = byTag(selector, scenes, children);
        break;
    }
    for (const std::string& name : children) {
        if (!r.object) return r;
        std::vector<GameObject*> named;
        std::vector<GameObject*> active;
        for (const auto& child : r.object->children()) {
            if (child->name() != name || child->isDestroyed()) continue;
            named.push_back(child.get());
            if (child->activeInHierarchy()) active.push_back(child.get());
        }
        const std::vector<GameObject*>& pick = active.empty() ? named : active;
        const std::string parent = r.object->path();
        r = single(pick, "one child \"" + name + "\" of " + parent, "none");
    }
    return r;
}

} // namespace engine
