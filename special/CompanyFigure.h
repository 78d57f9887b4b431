// The company in the battle, playing what the battle's messages tell: it lunges when it attacks,
// shakes and flashes as it tears up a letter of resignation, gloats more the lower the player's
// mental falls, and crumbles at the last letter. Pictures and moves only: the battle's turns never
// wait for it. Its clips ("idle", "lunge", "tear", "crumble") are on the AnimationPlayer beside it.
#pragma once

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "special/BattleMsgKind.h"

#include <string_view>

class CompanyFigure : public engine::Component {
    ENGINE_COMPONENT(CompanyFigure)
public:
    // the picture that takes the faces (the crumble hides it), and the faces of the three looks:
    // full, low and no mental
    ENGINE_FIELD(engine::Image*, body);
    ENGINE_FIELD(engine::Sprite, faceFull);
    ENGINE_FIELD(engine::Sprite, faceLow);
    ENGINE_FIELD(engine::Sprite, faceNo);

    // back in its place with the full-mental face, for a new battle
    void reset();
    // a message the battle has just shown, by what it tells, and the mental after it
    void react(BattleMsgKind kind, int mental);

private:
    void play(std::string_view clip);
    const engine::Sprite& faceFor(int mental) const;
};
