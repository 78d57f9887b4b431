// Chinese text table: items, hints and special-stage messages.
#pragma once

#include <string_view>

#include "text/ConstShared.h"

struct ConstZh : ConstShared {
    // Items 18 and 32 show the Chinese picture.
    static constexpr std::string_view POP_ITEM_ST16_WAKAME = "m71_wakame_POP_ZH";
    static constexpr std::string_view POP_ITEM_SP_TAISYOKU = "m115_retirement_POP_ZH";

    static const ItemDic ItemDicToName;
    static const ItemTexts ItemName;
    static const ItemTexts ItemDetail;

    static const HintTable HintDic;

    static const std::string_view MSG_WORK1;
    static const std::string_view MSG_WORK2;
    static const std::string_view MSG_ITEM;
    static const std::string_view MSG_ESCAPE;
    static const std::string_view MSG_CMD1;
    static const std::string_view MSG_CMD2;
    static const std::string_view BATTLE_LOSE;
    static const std::string_view MSG_FATHER;
    static const std::string_view MSG_TEACHER;
    static const std::string_view MSG_FRIEND;
    static const std::string_view MSG_MOTHER;
    static const BattleMsgs ESCAPE_BOSS_MSG;
    static const BattleMsgs ENEMY_MSG;
};
