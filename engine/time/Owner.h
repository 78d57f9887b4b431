// Lifetime tokens: whatever starts sequences, delayed calls or tweens keeps a Lifetime, and passes
// it as their Owner. When the Lifetime is released, everything it owns ends without running again.
#pragma once

#include <memory>

namespace engine {

using Lifetime = std::shared_ptr<const void>;
using Owner = std::weak_ptr<const void>;

inline Lifetime makeLifetime() {
    return std::make_shared<char>();
}

// Weak pointers order by control block, even once expired, so this still tells owners apart
// after they are gone.
inline bool sameOwner(const Owner& a, const Owner& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

} // namespace engine
