#include "special/CompanyFigure.h"

#include "engine/ui/AnimationPlayer.h"
#include "special/SPBattle.h"

#include <string>

void CompanyFigure::reset() {
    play("idle");
    body->setSprite(faceFull);
}

void CompanyFigure::react(BattleMsgKind kind, int mental) {
    switch (kind) {
    case BattleMsgKind::Damage:
        body->setSprite(faceFor(mental));
        break;
    case BattleMsgKind::Attack:
        play("lunge");
        break;
    case BattleMsgKind::LetterTorn:
        play("tear");
        break;
    case BattleMsgKind::LetterTaken:
        play("crumble");
        break;
    case BattleMsgKind::Line:
        break;
    }
}

void CompanyFigure::play(std::string_view clip) {
    if (auto* player = gameObject().getComponent<engine::AnimationPlayer>()) player->play(std::string(clip));
}

const engine::Sprite& CompanyFigure::faceFor(int mental) const {
    if (mental >= SPBattle::MENTAL_LOW) return faceFull;
    return mental >= 1 ? faceLow : faceNo;
}

ENGINE_REGISTER_COMPONENT(CompanyFigure)
