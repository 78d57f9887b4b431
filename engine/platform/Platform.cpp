#include "engine/platform/Platform.h"

namespace engine {

namespace {
constexpr std::pair<AdKind, std::string_view> AD_KIND_NAMES[] = {{AdKind::Banner, "banner"},
                                                                 {AdKind::Rectangle, "rectangle"},
                                                                 {AdKind::Interstitial, "interstitial"},
                                                                 {AdKind::Rewarded, "rewarded"}};
} // namespace

std::string_view adKindName(AdKind kind) {
    for (const auto& [k, name] : AD_KIND_NAMES)
        if (k == kind) return name;
    return "ad";
}

std::optional<AdKind> adKindFromName(std::string_view name) {
    for (const auto& [kind, n] : AD_KIND_NAMES)
        if (n == name) return kind;
    return std::nullopt;
}

} // namespace engine
