#include "screens/SelectPageNation.h"

#include "engine/ui/Image.h"

void PageNation::onPageScrolled() {
    const SnapScrollView* view = snapscroll.get();
    if (!view) return;
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        engine::GameObject* dot = pages[i].get();
        if (!dot) continue;
        if (auto* image = dot->getComponent<engine::Image>())
            image->setColor(i == view->hIndex ? CURRENT_DOT : OTHER_DOT);
    }
}

ENGINE_REGISTER_COMPONENT(PageNation)
