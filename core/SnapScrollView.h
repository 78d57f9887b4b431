// The paged scroll view that rooms, the select screen and the item library are laid out on: a drag
// turns at most one page, then the view glides to the page it rests on.
#pragma once

#include "engine/ui/ScrollRect.h"

class SnapScrollView : public engine::ScrollRect {
    ENGINE_COMPONENT(SnapScrollView)
public:
    int hIndex = 0;              // the horizontal page it rests on or moves to, 0 at the left
    int vIndex = 0;              // the vertical page likewise
    int hPageNum = 3;            // pages across
    int vPageNum = 0;            // pages down; 0 turns vertical paging off
    float smoothness = 10.0f;    // glide speed towards the page, per second
    float scrollWeight = 0.1f;   // pages past the current one a drag must end to turn it
    engine::Vec2 targetPosition; // normalized position the view glides to
    float hPerPage = 0.0f;       // normalized distance between two pages across
    float vPerPage = 0.0f;       // and down
    bool dragging = false;
    bool forcePositionUpdate = false; // a ScrollTo waits for the next frame's step

    static void describe(engine::TypeBuilder<SnapScrollView>& t) {
        ScrollRect::describe(t);
        t.field("hIndex", &SnapScrollView::hIndex)
            .field("vIndex", &SnapScrollView::vIndex)
            .field("hPageNum", &SnapScrollView::hPageNum)
            .field("vPageNum", &SnapScrollView::vPageNum)
            .field("smoothness", &SnapScrollView::smoothness)
            .field("scrollWeight", &SnapScrollView::scrollWeight);
    }

    // Glides to page (x, y) from the next frame on; callers pass valid pages.
    void ScrollTo(int x, int y);
    // Where the current pages sit; an axis without paging keeps its present position.
    engine::Vec2 GetSnapPosition() const;
    // Turns at most one page on each axis after a drag, never past the first or last page.
    void UpdateIndex();
    // Also while it glides to its page, so the frame loop keeps drawing until it rests.
    bool isMoving() const override;
    // The drag that the finger has just ended turned the page: a swipe heard from the same finger
    // must not turn another.
    bool dragTurnedPageJustNow() const;

    void awake() override;
    void start() override;
    void onBeginDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;
    void update() override;

protected:
    // On a screen wider (or taller) than one page, the view pages across a window of one page in
    // its middle, so each page comes to rest whole and centred; the neighbours show beside it.
    engine::Rect scrollWindow(const engine::Rect& view, const engine::Rect& content) const override;

private:
    double dragTurnedPageAt_ = -1.0; // unscaled clock time of the last drag end that turned a page
};
