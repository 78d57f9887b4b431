// What the battle hands back to the dungeon when it ends. The dungeon's script implements it and
// gives itself to the battle before the first fight; tests give a recorder.
#pragma once

struct BattleExit {
    virtual ~BattleExit() = default;
    // Won: raise the player, show the clear panel, then the way to the ending.
    virtual void clearEffect() = 0;
    // Lost: fade out of the battle and put the player back on the landing cell.
    virtual void FadeOutBattle() = 0;
};
