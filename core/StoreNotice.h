// A strip across the top of the screen that tells the player progress cannot be saved, shown for as
// long as the store keeps changes in memory only (it retries the file at each change).
#pragma once

#include "engine/scene/TypeRegistry.h"

class StoreNotice : public engine::Component {
    ENGINE_COMPONENT(StoreNotice)
public:
    engine::ObjectHandle strip;

    static void describe(engine::TypeBuilder<StoreNotice>& t) { t.field("strip", &StoreNotice::strip); }

    void start() override { update(); }
    void update() override;
};
