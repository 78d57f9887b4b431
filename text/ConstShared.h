// Members that the four text tables share: item identifiers, table types, the enemy's damage and
// the list of texts every language defines.
#pragma once

#include <array>
#include <string_view>

#include "text/TextDic.h"

struct ConstShared {
    // The number of collectable items, the size of every item table.
    static constexpr int ITEM_MAX = 32;

    // Item identifiers name an item's pop-up picture and its ownership key. The key of stage 1
    // is no collectable item and has no number. Items 18 and 32 have a picture per language,
    // so the language tables override those two.
    static constexpr std::string_view POP_ITEM_KEY = "m05_key_POP";
    static constexpr std::string_view POP_ITEM_ROD = "m13_rod_POP";
    static constexpr std::string_view POP_ITEM_BANANA = "m18_banana_POP";
    static constexpr std::string_view POP_ITEM_DRINK = "m07_drink_POP";
    static constexpr std::string_view POP_ITEM_PICTURE = "m19_picture_POP";
    static constexpr std::string_view POP_ITEM_GUN = "m119_gun_POP";
    static constexpr std::string_view POP_ITEM_KETCHAP = "m34_ketchap_POP";
    static constexpr std::string_view POP_ITEM_HUMMER = "m38_hummer_POP";
    static constexpr std::string_view POP_ITEM_LANCE = "m44_lance_POP";
    static constexpr std::string_view POP_ITEM_GUITER = "m39_guiter_POP";
    static constexpr std::string_view POP_ITEM_ST12_POSTER = "m121_ST12_poster_POP";
    static constexpr std::string_view POP_ITEM_ST12_ADULT_BOOK = "m122_adult_book_POP";
    static constexpr std::string_view POP_ITEM_ST12_MAN = "m_ST12_man_POP";
    static constexpr std::string_view POP_ITEM_ST12_WOMAN = "m_ST12_woman_POP";
    static constexpr std::string_view POP_ITEM_CARDBOARD = "m48_cardboard_POP";
    static constexpr std::string_view POP_ITEM_BOSS = "m_boss_POP";
    static constexpr std::string_view POP_ITEM_ST15_TERUTERU = "m53_teruteru_POP";
    static constexpr std::string_view POP_ITEM_ST15_ZURA = "m55_zura_POP";
    static constexpr std::string_view POP_ITEM_ST16_WAKAME = "m71_wakame_POP";
    static constexpr std::string_view POP_ITEM_ST17_GLASS = "m72_ST17_glass_POP";
    static constexpr std::string_view POP_ITEM_ST17_TAKEHERI = "m75_ST17_takeheri_POP";
    static constexpr std::string_view POP_ITEM_ST18_ROPE = "m80_ST18_rope_POP";
    static constexpr std::string_view POP_ITEM_ST19_REMOCON = "m124_ST19_remocon_POP";
    static constexpr std::string_view POP_ITEM_ST20_CAMERA = "m82_camera_POP";
    static constexpr std::string_view POP_ITEM_ST22_CANDY = "m123_candy_POP";
    static constexpr std::string_view POP_ITEM_ST22_MAGO = "m_ST22_mago_POP";
    static constexpr std::string_view POP_ITEM_ST22_CHEESE = "m86_ST22_cheese_POP";
    static constexpr std::string_view POP_ITEM_ST22_DOG = "m87_ST22_dog_POP";
    static constexpr std::string_view POP_ITEM_ST22_CAT = "m89_ST22_cat_POP";
    static constexpr std::string_view POP_ITEM_ST22_RAT = "m92_ST22_rat_POP";
    static constexpr std::string_view POP_ITEM_ST24_BEAR = "m98_ST24_bear_POP";
    static constexpr std::string_view POP_ITEM_ST24_ICON = "m112_ST24_icon_POP";
    static constexpr std::string_view POP_ITEM_SP_TAISYOKU = "m115_retirement_POP";

    // The company's damage in its turns 1 to 5, the same in every language.
    static constexpr std::array<int, 5> ENEMY_DMG = {20, 30, 50, 120, 70};
};

using ItemDic = TextDic<int, std::string_view, ConstShared::ITEM_MAX>;
using ItemNumberDic = TextDic<std::string_view, int, ConstShared::ITEM_MAX>;
using ItemTexts = std::array<std::string_view, ConstShared::ITEM_MAX>;
using HintTable = TextDic<std::string_view, std::string_view, 51>;
using BattleMsgs = std::array<std::string_view, 5>;

// Item number 1-32 -> identifier; only items 18 and 32 differ between the languages.
constexpr ItemDic makeItemDicToName(std::string_view wakame, std::string_view taisyoku) {
    return ItemDic({
        {1, ConstShared::POP_ITEM_ROD},
        {2, ConstShared::POP_ITEM_BANANA},
        {3, ConstShared::POP_ITEM_DRINK},
        {4, ConstShared::POP_ITEM_PICTURE},
        {5, ConstShared::POP_ITEM_GUN},
        {6, ConstShared::POP_ITEM_KETCHAP},
        {7, ConstShared::POP_ITEM_HUMMER},
        {8, ConstShared::POP_ITEM_LANCE},
        {9, ConstShared::POP_ITEM_GUITER},
        {10, ConstShared::POP_ITEM_ST12_POSTER},
        {11, ConstShared::POP_ITEM_ST12_ADULT_BOOK},
        {12, ConstShared::POP_ITEM_ST12_MAN},
        {13, ConstShared::POP_ITEM_ST12_WOMAN},
        {14, ConstShared::POP_ITEM_CARDBOARD},
        {15, ConstShared::POP_ITEM_BOSS},
        {16, ConstShared::POP_ITEM_ST15_TERUTERU},
        {17, ConstShared::POP_ITEM_ST15_ZURA},
        {18, wakame},
        {19, ConstShared::POP_ITEM_ST17_GLASS},
        {20, ConstShared::POP_ITEM_ST17_TAKEHERI},
        {21, ConstShared::POP_ITEM_ST18_ROPE},
        {22, ConstShared::POP_ITEM_ST19_REMOCON},
        {23, ConstShared::POP_ITEM_ST20_CAMERA},
        {24, ConstShared::POP_ITEM_ST22_CANDY},
        {25, ConstShared::POP_ITEM_ST22_MAGO},
        {26, ConstShared::POP_ITEM_ST22_CHEESE},
        {27, ConstShared::POP_ITEM_ST22_DOG},
        {28, ConstShared::POP_ITEM_ST22_CAT},
        {29, ConstShared::POP_ITEM_ST22_RAT},
        {30, ConstShared::POP_ITEM_ST24_BEAR},
        {31, ConstShared::POP_ITEM_ST24_ICON},
        {32, taisyoku},
    });
}

// Identifier -> item number, the inverse of an item dictionary.
constexpr ItemNumberDic invertItemDic(const ItemDic& dic) {
    ItemNumberDic::Entry entries[ConstShared::ITEM_MAX]{};
    int i = 0;
    for (const auto& [number, identifier] : dic)
        entries[i++] = {identifier, number};
    return ItemNumberDic(entries);
}

// The texts that every language defines, declared once. Each language's table derives from its
// own instantiation (`struct ConstEn : LanguageTable<ConstEn>`) and its source files define the
// members as explicit specialisations, so every language gets distinct objects under the same names.
template <class Language> struct LanguageTable : ConstShared {
    // Items: number -> identifier, names and descriptions, indexed by item number - 1.
    static const ItemDic ItemDicToName;
    static const ItemTexts ItemName;
    static const ItemTexts ItemDetail;

    // Hints keyed "stage_hint" ("4_3").
    static const HintTable HintDic;

    // Special stage: what the dungeon's people say, the battle's command and turn texts.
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
