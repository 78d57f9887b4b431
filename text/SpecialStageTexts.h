// The special stage's battle lines that belong to no table, and the damage texts built from them.
#pragma once

#include <string>
#include <string_view>

// One language's fixed battle lines. A damage text is the text before the number, the number in
// decimal and the text after it; any blank between them is part of these texts.
struct BattleTexts {
    std::string_view battleStart;       // shown when the battle opens
    std::string_view attack;            // the company's attack announcement
    std::string_view enemyDamageBefore; // the company's damage to the player
    std::string_view enemyDamageAfter;
    std::string_view selfDamageBefore; // what the player's own work and drink commands cost
    std::string_view selfDamageAfter;
};

struct SpecialStageTexts {
    static const BattleTexts& battleTexts(std::string_view language);
    static std::string enemyDamageMsg(std::string_view language, int damage);
    static std::string selfDamageMsg(std::string_view language, int damage);
};
