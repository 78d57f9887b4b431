#include "screens/SelectSpecialButton.h"

#include "core/StageManager.h"
#include "engine/ui/Image.h"

void SelectSpecialButton::awake() {
    const bool open = StageManager::isCleared(UNLOCKING_STAGE);
    if (auto* image = gameObject().getComponent<engine::Image>())
        image->setSprite(open ? unlockedFace : lockedFace);
    if (lockedCaption) lockedCaption->setActive(!open);
    if (unlockedCaption) unlockedCaption->setActive(open);
}

ENGINE_REGISTER_COMPONENT(SelectSpecialButton)
