#include "engine/core/AssetFolder.h"

#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::filesystem::path> AssetFolder::fileOf(std::string_view assetPath) const {
    while (assetPath.starts_with('/'))
        assetPath.remove_prefix(1);
    const std::filesystem::path relative{std::string(assetPath)};
    if (relative.empty()) return std::nullopt;
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    return root_ / relative;
}

AssetText AssetFolder::readText(std::string_view assetPath) const {
    const std::optional<std::filesystem::path> file = fileOf(assetPath);
    if (!file) return {{}, "\"" + std::string(assetPath) + "\": not an asset path inside " + root_.string()};
    std::error_code ec;
    if (std::filesystem::is_directory(*file, ec)) return {{}, file->string() + ": a folder, not a file"};
    if (!std::filesystem::exists(*file, ec)) return {{}, file->string() + ": no such file"};
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream bytes;
    if (in) bytes << in.rdbuf();
    if (!in || in.bad()) return {{}, file->string() + ": cannot be read"};
    return {bytes.str(), {}};
}

} // namespace engine
