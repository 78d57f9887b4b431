#include "screens/ItemCollectRate.h"

#include "core/ItemManager.h"
#include "text/ConstShared.h"

#include <algorithm>
#include <string>

int ItemCollectRate::rateOf(int itemCount) {
    const double rate = itemCount * (1.0 / ConstShared::ITEM_MAX) * 100.0;
    return std::clamp(static_cast<int>(rate), 0, 100);
}

void ItemCollectRate::onEnable() {
    const int rate = rateOf(ItemManager::getItemCount());
    if (engine::Text* label = itemRatio.get()) label->setText(std::to_string(rate) + "%");
    if (engine::GameObject* gauge = rateGauge.get()) {
        gauge->transform().setAnchors({0.0f, 0.0f}, {static_cast<float>(rate) / 100.0f, 1.0f});
        gauge->transform().setSizeDelta({0.0f, 0.0f});
        gauge->setActive(rate > 0);
    }
    if (engine::GameObject* mark = completeMark.get()) mark->setActive(rate == 100);
}

ENGINE_REGISTER_COMPONENT(ItemCollectRate)
