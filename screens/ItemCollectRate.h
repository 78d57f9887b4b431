// The item library's collection rate: the share of the 32 items got, over all languages, as a whole
// percentage in a label and as the fill of a gauge, and a mark for the whole collection.
#pragma once

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"

class ItemCollectRate : public engine::Component {
    ENGINE_COMPONENT(ItemCollectRate)
public:
    engine::ComponentHandle<engine::Text> itemRatio; // reads "50%"
    // Optional: stretched from its parent's left edge over the rate's share of the parent's width.
    engine::ObjectHandle rateGauge;
    engine::ObjectHandle completeMark; // optional: shown at 100 %, hidden below

    static void describe(engine::TypeBuilder<ItemCollectRate>& t) {
        t.field("itemRatio", &ItemCollectRate::itemRatio)
            .field("rateGauge", &ItemCollectRate::rateGauge)
            .field("completeMark", &ItemCollectRate::completeMark);
    }

    // count × 100 / 32 cut toward zero, limited to 0-100: distinct identifiers count, and an item
    // got in several languages counts once per language, so the rate may pass 100 unless limited.
    static int rateOf(int itemCount);

    // Each time the label becomes active.
    void onEnable() override;
};
