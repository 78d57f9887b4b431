#include "core/ScreenObjectManager.h"

void ScreenObjectManager::deleteObject() {
    gameObject().hide();
}

ENGINE_REGISTER_COMPONENT(ScreenObjectManager)
