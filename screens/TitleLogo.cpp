#include "screens/TitleLogo.h"

#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "text/LangTexts.h"
#include "text/LocalizeUtil.h"

void TitleLogo::update() {
    if (seenLocalizationVersion_ != engine::Localization::instance().version()) refresh();
}

void TitleLogo::refresh() {
    seenLocalizationVersion_ = engine::Localization::instance().version();
    if (auto* image = gameObject().getComponent<engine::Image>())
        image->setSprite(pickByLang(LocalizeUtil::textLang(), logo_JP, logo_EN, logo_KO, logo_ZH));
}

ENGINE_REGISTER_COMPONENT(TitleLogo)
