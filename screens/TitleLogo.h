// The game's logo in the language in use: the title's Image shows one of four pictures and follows
// the language the title chose.
#pragma once

#include "engine/scene/TypeRegistry.h"

class TitleLogo : public engine::Component {
    ENGINE_COMPONENT(TitleLogo)
public:
    engine::Sprite logo_JP, logo_EN, logo_KO, logo_ZH;

    static void describe(engine::TypeBuilder<TitleLogo>& t) {
        t.field("logo_JP", &TitleLogo::logo_JP)
            .field("logo_EN", &TitleLogo::logo_EN)
            .field("logo_KO", &TitleLogo::logo_KO)
            .field("logo_ZH", &TitleLogo::logo_ZH);
    }

    void awake() override { refresh(); }
    void update() override;

private:
    void refresh();
    int seenLocalizationVersion_ = -1;
};
