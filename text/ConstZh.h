// Chinese text table: items, hints and special-stage messages.
#pragma once

#include <string_view>

#include "text/ConstShared.h"

struct ConstZh : LanguageTable<ConstZh> {
    // Items 18 and 32 show the Chinese picture.
    static constexpr std::string_view POP_ITEM_ST16_WAKAME = "m71_wakame_POP_ZH";
    static constexpr std::string_view POP_ITEM_SP_TAISYOKU = "m115_retirement_POP_ZH";
};
