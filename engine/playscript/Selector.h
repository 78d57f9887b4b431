// The selectors of playscripts, which pick one object of the running scenes as a player would
// point at it:
//   NAME              the object of that name among those active in the hierarchy
//   @handler          the active button whose tap actions include the handler: its method name
//                     ("onTapDoor") or qualified ("ClearManager.OnTapNext"); held buttons by their
//                     press or release actions
//   @handler(ARG)     the same, among actions bound with that argument ("@onTapStage(3)")
//   tag:TAG           the active object with that tag; tags may hold '/' ("tag:item/key")
//   SEL/CHILD         a direct child of what SEL picks, by name
// Exactly one object must match: none, or several, is a failure that lists what was found.
// A CHILD that exists only inactive is still picked, so `expect hidden` and the failure of a
// tap can say it is hidden. For `tag:a/b/c` the longest leading part that is a tag in use wins;
// the rest are child names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class SceneManager;

struct Selector {
    enum class Kind { Name, Handler, Tag };

    Kind kind = Kind::Name;
    std::string text;                    // the name, the handler, or the tag with anything after it
    std::optional<std::string> argument; // @handler(ARG)
    std::vector<std::string> children;   // the CHILD names, outermost first
    std::string spelled;                 // as written in the script, for messages

    bool operator==(const Selector&) const = default;
};

// Reads a selector; nothing, with the reason in `error`, when it is malformed.
std::optional<Selector> parseSelector(std::string_view text, std::string& error);

// A failed check, printed as "expected …, found …".
struct Failure {
    std::string expected;
    std::string found;
};

struct Resolution {
    GameObject* object = nullptr; // set when exactly one object matched
    Failure failure;              // otherwise: what matched (none, or the paths of several)
    bool none = false;            // nothing active matched
};

Resolution resolveSelector(const Selector& selector, const SceneManager& scenes);

// Whether some object of the loaded scenes answers to the selector, active or not: `expect hidden`
// passes for a selector that picks nothing active only when this holds, so that a misspelt name, or
// an object that was never there, fails instead of passing for hidden.
bool existsInLoadedScenes(const Selector& selector, const SceneManager& scenes);

// Whether a button action's handler ("Type.method") answers to a selector's handler text.
bool handlerMatches(std::string_view actionHandler, std::string_view wanted);

} // namespace engine
