// Small steps the menu, the how-to and the hint panel share: the confirm sound and the language's
// font put on a label.
#pragma once

#include "engine/ui/Text.h"
#include "sound/SEConst.h"
#include "sound/SoundControl.h"
#include "text/LocalizeUtil.h"

// Every button of these panels confirms with "s_OK" (silent while the sound switch is off).
inline void playButtonSE() {
    if (SoundControl* sound = SoundControl::Instance()) sound->playSE(SEConst::s_OK);
}

// Puts a font of LocalizeUtil's choosing on a label; without a LocalizeUtil the label keeps its own
// font, whose face follows the language anyway.
template <class Pick> void setLocalizedFont(engine::Text& text, Pick pick) {
    if (const LocalizeUtil* localize = LocalizeUtil::Instance()) {
        const LocalizeFont font = (localize->*pick)();
        text.setFont(font.font);
        text.setFontFace(font.fontFace);
    }
}
