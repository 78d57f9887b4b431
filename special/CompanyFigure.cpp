#include "special/CompanyFigure.h"

#include "engine/ui/AnimationPlayer.h"
#include "special/SPBattle.h"
#include "text/LangTexts.h"
#include "text/LocalizeUtil.h"

#include <algorithm>
#include <string>

void CompanyFigure::reset() {
    play("idle");
    body->setSprite(faceFull);
}

void CompanyFigure::react(int code, std::string_view line, int mental) {
    if (code > 0) {
        body->setSprite(faceFor(mental));
        return;
    }
    if (code == SPBattle::CODE_ATTACK) {
        play("lunge");
        return;
    }
    // the company's answers to the letters: torn up, all but the last, which it cannot take
    const auto& answers = langTexts(LocalizeUtil::textLang()).ESCAPE_BOSS_MSG;
    const auto answer = std::find(answers.begin(), answers.end(), line);
    if (answer == answers.end()) return;
    play(answer + 1 == answers.end() ? "crumble" : "tear");
}

void CompanyFigure::play(std::string_view clip) {
    if (auto* player = gameObject().getComponent<engine::AnimationPlayer>()) player->play(std::string(clip));
}

const engine::Sprite& CompanyFigure::faceFor(int mental) const {
    if (mental >= SPBattle::MENTAL_LOW) return faceFull;
    return mental >= 1 ? faceLow : faceNo;
}

ENGINE_REGISTER_COMPONENT(CompanyFigure)
