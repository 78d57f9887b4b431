// JSON read from the game's files, within limits checked before parsing: copying and freeing a parsed
// value recurses once a level, so a file nested 20,000 deep would overflow the stack.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr size_t MAX_JSON_DEPTH = 200;
inline constexpr size_t MAX_JSON_BYTES = 16 * 1024 * 1024;

struct BoundedJson {
    nlohmann::json value;
    std::string error; // "not valid JSON: …", "nested deeper than …", "larger than …"; empty when parsed
    bool ok() const { return error.empty(); }
};

// Never throws.
BoundedJson parseBoundedJson(std::string_view text);

} // namespace engine
