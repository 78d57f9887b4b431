// Korean text table: items, hints and special-stage messages.
#pragma once

#include <string_view>

#include "text/ConstShared.h"

struct ConstKo : LanguageTable<ConstKo> {
    // Items 18 and 32 show the Korean picture.
    static constexpr std::string_view POP_ITEM_ST16_WAKAME = "m71_wakame_POP_KO";
    static constexpr std::string_view POP_ITEM_SP_TAISYOKU = "m115_retirement_POP_KO";
};
