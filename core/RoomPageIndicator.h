// The sign that a stage's room has more wall pages: a faint chevron at each edge that has more to
// see, and on screens wider than a page the glimpsed neighbours beside it dimmed (and kept from
// taps, so only the page the view rests on is played). Part of the stage HUD: a stage whose room
// is a paged view named "ScrollView" gets it without a line of its own; other rooms hide it.
#pragma once

#include "core/SnapScrollView.h"
#include "engine/scene/TypeRegistry.h"

class RoomPageIndicator : public engine::Component {
    ENGINE_COMPONENT(RoomPageIndicator)
public:
    static constexpr const char* VIEW_NAME = "ScrollView";

    engine::ComponentHandle<SnapScrollView> view; // the room's paged view; found by name when not set
    engine::ObjectHandle previous;                // the chevron at the left edge
    engine::ObjectHandle next;                    // at the right edge
    engine::ObjectHandle glimpses;                // the veils over what shows beside the page

    static void describe(engine::TypeBuilder<RoomPageIndicator>& t) {
        t.field("view", &RoomPageIndicator::view)
            .field("previous", &RoomPageIndicator::previous)
            .field("next", &RoomPageIndicator::next)
            .field("glimpses", &RoomPageIndicator::glimpses);
    }

    void start() override;
    void update() override;

private:
    void show(engine::ObjectHandle& object, bool shown);
};
