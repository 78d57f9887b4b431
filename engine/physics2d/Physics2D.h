// Finds the trigger overlaps that began since the last step and reports each once, to the
// TriggerHandler components of both objects.
//
// step() runs once a frame, after input (so a drag's move is seen in the same frame). A pair
// is reported when it begins to overlap, and again only after it stopped overlapping (or one
// of the two was hidden, disabled or destroyed) and then overlaps anew. Within a step, new
// pairs are reported in hierarchy order (see SceneManager::visit) of their earlier collider,
// then of the later one; for each pair the earlier collider's handlers hear first, then the
// later one's. A handler may hide or destroy objects: reports still due for a collider that is
// no longer active are dropped.
#pragma once

#include "engine/physics2d/Trigger2D.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class SceneManager;

class Physics2D {
public:
    void step(SceneManager& scenes);
    // Pairs overlapping as of the last step.
    std::size_t overlapCount() const { return overlapping_.size(); }

private:
    using Pair = std::pair<std::uint64_t, std::uint64_t>; // serials, lower first

    // reused every step, so that a step allocates nothing once warmed up
    std::vector<Trigger2D*> triggers_;
    std::vector<Rect> bounds_;
    std::vector<Pair> overlapping_; // sorted
    std::vector<Pair> current_;
    std::vector<std::pair<ComponentHandle<Trigger2D>, ComponentHandle<Trigger2D>>> began_;
};

} // namespace engine
