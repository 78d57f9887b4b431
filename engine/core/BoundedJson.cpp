#include "engine/core/BoundedJson.h"

namespace engine {
namespace {

// The deepest nesting of arrays and objects, counted outside strings; stops counting past the limit.
size_t nestingDepth(std::string_view text) {
    size_t depth = 0;
    size_t deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > MAX_JSON_DEPTH) break;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

} // namespace

BoundedJson parseBoundedJson(std::string_view text) {
    if (text.size() > MAX_JSON_BYTES) return {{}, "larger than " + std::to_string(MAX_JSON_BYTES) + " bytes"};
    if (nestingDepth(text) > MAX_JSON_DEPTH)
        return {{}, "nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels"};
    try {
        return {nlohmann::json::parse(text), {}};
    } catch (const nlohmann::json::exception& e) {
        return {{}, std::string("not valid JSON: ") + e.what()};
    }
}

} // namespace engine
