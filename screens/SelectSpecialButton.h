// The special-stage button's face: chained until stage 24 is cleared, open from then on. Its tap
// goes to StageManager.onTapSp, which lets nothing through before that either.
#pragma once

#include "engine/scene/TypeRegistry.h"

class SelectSpecialButton : public engine::Component {
    ENGINE_COMPONENT(SelectSpecialButton)
public:
    engine::Sprite lockedFace;
    engine::Sprite unlockedFace;
    engine::ObjectHandle lockedCaption;   // shown with the locked face
    engine::ObjectHandle unlockedCaption; // shown with the open face

    static constexpr int UNLOCKING_STAGE = 24;

    static void describe(engine::TypeBuilder<SelectSpecialButton>& t) {
        t.field("lockedFace", &SelectSpecialButton::lockedFace)
            .field("unlockedFace", &SelectSpecialButton::unlockedFace)
            .field("lockedCaption", &SelectSpecialButton::lockedCaption)
            .field("unlockedCaption", &SelectSpecialButton::unlockedCaption);
    }

    void awake() override;
};
