#include "special/EventAnim10.h"

#include "sound/SEConst.h"
#include "sound/SoundControl.h"

void EventAnim10::playSE() {
    if (SoundControl* sound = SoundControl::Instance()) sound->playSE(SEConst::s_ani10);
}

ENGINE_REGISTER_COMPONENT(EventAnim10)
