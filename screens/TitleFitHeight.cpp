#include "screens/TitleFitHeight.h"

void TitleFitHeight::fit() {
    const engine::GameObject* parent = gameObject().parent();
    if (!parent || designSize.y <= 0.0f) return;
    const engine::Vec2 area = parent->transform().size();
    if (area == fittedTo_) return;
    fittedTo_ = area;
    engine::RectTransform& rect = transform();
    rect.setAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    rect.setPivot({0.5f, 0.5f});
    rect.setAnchoredPosition({0.0f, 0.0f});
    rect.setSizeDelta({designSize.x * area.y / designSize.y, 0.0f});
}

ENGINE_REGISTER_COMPONENT(TitleFitHeight)
