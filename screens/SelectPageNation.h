// The select screen's page dots: the dot of the page the view rests on or moves to is white, the
// others a translucent grey.
#pragma once

#include "core/SnapScrollView.h"
#include "engine/core/Color.h"
#include "engine/scene/TypeRegistry.h"

#include <vector>

class PageNation : public engine::Component {
    ENGINE_COMPONENT(PageNation)
public:
    std::vector<engine::ObjectHandle> pages; // one dot (an Image) per page, in page order
    engine::ComponentHandle<SnapScrollView> snapscroll;

    static constexpr engine::Color CURRENT_DOT{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color OTHER_DOT{66.0f / 255.0f, 66.0f / 255.0f, 66.0f / 255.0f, 141.0f / 255.0f};

    static void describe(engine::TypeBuilder<PageNation>& t) {
        t.field("pages", &PageNation::pages).field("snapscroll", &PageNation::snapscroll);
        t.handler("onPageScrolled", &PageNation::onPageScrolled);
    }

    void awake() override { onPageScrolled(); }
    // Bound to the view's position changes.
    void onPageScrolled();
};
