// The page turn that the paged screens (the stage select, the item library) make on a swipe.
#pragma once

#include "core/SnapScrollView.h"
#include "engine/core/Vec2.h"

// delta: release − press in screen pixels (x right, y down). A mainly leftward swipe shows the next
// page, a mainly rightward one the previous; a mainly vertical one, or one past page 0 or
// lastPage, turns nothing; nor does the swipe of a finger that has just turned the page by dragging
// the view itself, so one swipe turns one page.
void turnPageOnSwipe(SnapScrollView& view, engine::Vec2 delta, int lastPage);

// The listener's view when the scene set it, else the active scene's "Scroll View", kept in `view`
// from then on; null when there is neither.
SnapScrollView* swipedView(engine::ComponentHandle<SnapScrollView>& view);
