// What a message of the battle tells, for whoever acts it out (the company's figure): the battle
// hands the kind along with the line, so that nothing has to recognise a line by its words.
#pragma once

enum class BattleMsgKind {
    Line,        // a line said, or an action the player takes
    Attack,      // the company attacks
    Damage,      // mental lost, to the player's own work or to the company's attack
    LetterTorn,  // the company tears a letter of resignation up
    LetterTaken, // the last letter: the company cannot take it and gives in
};
