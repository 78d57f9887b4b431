// A button that hides the object it sits on (close buttons of panels).
#pragma once

#include "engine/scene/TypeRegistry.h"

class ScreenObjectManager : public engine::Component {
    ENGINE_COMPONENT(ScreenObjectManager)
public:
    static void describe(engine::TypeBuilder<ScreenObjectManager>& t) {
        t.handler("deleteObject", &ScreenObjectManager::deleteObject);
    }

    void deleteObject();
};
