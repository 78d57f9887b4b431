// Japanese text table and the language-neutral constants of the game.
#pragma once

#include <array>
#include <string_view>

#include "text/ConstShared.h"

struct Const : LanguageTable<Const> {
    // The special stage's stage number (scene "sp").
    static constexpr int STAGE_SP = 25;

    // Tags that draggable slot items carry in a drop report.
    static constexpr std::string_view TAG_KEY = "item/key";
    static constexpr std::string_view TAG_ROD = "item/rod";
    static constexpr std::string_view TAG_PICTURE = "item/picture";
    static constexpr std::string_view TAG_GUN = "item/gun";
    static constexpr std::string_view TAG_GUITAR = "item/guitar";
    static constexpr std::string_view TAG_LANCE = "item/lance";
    static constexpr std::string_view TAG_POSTER = "item/poster";
    static constexpr std::string_view TAG_BOOK = "item/book";
    static constexpr std::string_view TAG_MAN = "item/man";
    static constexpr std::string_view TAG_WOMAN = "item/woman";
    static constexpr std::string_view TAG_BOSS = "item/boss";
    static constexpr std::string_view TAG_HAMMER = "item/hammer";
    static constexpr std::string_view TAG_TERUTERU = "item/teruteru";
    static constexpr std::string_view TAG_ZURA = "item/zura";
    static constexpr std::string_view TAG_WAKAME = "item/wakame";
    static constexpr std::string_view TAG_DRINK = "item/drink";
    static constexpr std::string_view TAG_BANANA = "item/banana";
    static constexpr std::string_view TAG_GLASS = "item/glass";
    static constexpr std::string_view TAG_TAKEHERI = "item/takeheri";
    static constexpr std::string_view TAG_ROPE = "item/rope";
    static constexpr std::string_view TAG_REMOCON = "item/remocon";
    static constexpr std::string_view TAG_CAMERA = "item/camera";
    static constexpr std::string_view TAG_CHEESE = "item/cheese";
    static constexpr std::string_view TAG_CANDY = "item/candy";
    static constexpr std::string_view TAG_MAGO = "item/mago";
    static constexpr std::string_view TAG_DOG = "item/dog";
    static constexpr std::string_view TAG_CAT = "item/cat";
    static constexpr std::string_view TAG_RAT = "item/rat";
    static constexpr std::string_view TAG_ICON = "item/icon";
    static constexpr std::string_view TAG_BEAR_L = "item/bear_l";
    static constexpr std::string_view TAG_BEAR_R = "item/bear_r";

    // Key-value store keys; a key ending in "_" is followed by a stage number, an item
    // identifier or "stage_hint".
    static constexpr std::string_view KEY_CLEARED_SCENE = "CLEARED_SCENE_";
    static constexpr std::string_view KEY_ITEM_OWN = "ITEM_OWN_";
    static constexpr std::string_view KEY_ITEM_COUNT = "ITEM_COUNT";
    static constexpr std::string_view KEY_SHOW_HOWTO = "SHOW_HOWTO";
    static constexpr std::string_view KEY_SOUND_CONFIG = "SOUND_CONFIG";
    static constexpr std::string_view KEY_HINT_SHOWED_STAGE = "HINT_SHOWED_STAGE_";
    static constexpr std::string_view KEY_HINT_SHOWED_SP = "HINT_SHOWED_SP";
    static constexpr std::string_view KEY_END_REVIEWED = "END_REVIEWED";
    static constexpr std::string_view KEY_ST10_LOOP_COUNT = "ST10_LOOP_COUNT";
    static constexpr std::string_view KEY_ST20_HAS_CAMERA = "ST20_HAS_CAMERA";

    // Scene names; a regular stage's scene is SCENE_STAGE followed by its number.
    static constexpr std::string_view SCENE_TITLE = "title";
    static constexpr std::string_view SCENE_SELECT = "select";
    static constexpr std::string_view SCENE_ITEMS = "items";
    static constexpr std::string_view SCENE_STAGE = "stage";
    static constexpr std::string_view SCENE_SP = "sp";
    static constexpr std::string_view SCENE_ENDING = "ending";

    // Asset paths; pictures are found by appending an identifier or a number.
    static constexpr std::string_view PATH_POP_ITEM = "newimages/popitem/";
    static constexpr std::string_view PATH_CLEAR_IMAGE = "newimages/endimage/CL";
    static constexpr std::string_view PATH_GAME_OVER_IMAGE = "newimages/endimage/GO";
    static constexpr std::string_view PATH_SE_STAGE = "Sound/SE/stage/";
    static constexpr std::string_view PATH_SE_ANIME = "Sound/SE/anime/";
    static constexpr std::string_view PATH_BGM = "Audio/BGM";
    static constexpr std::string_view PATH_MAP = "Levels/map";

    // Identifier -> item number (0 for none), the inverse of ItemDicToName.
    static const ItemNumberDic ItemDicToNumber;

    // Hints per stage at index stage - 1, the special stage last.
    static const std::array<int, 25> HintCountList;

    // The two how-to pages in every language.
    static const std::string_view howtoMsg1_JP;
    static const std::string_view howtoMsg2_JP;
    static const std::string_view howtoMsg1_EN;
    static const std::string_view howtoMsg2_EN;
    static const std::string_view howtoMsg1_KO;
    static const std::string_view howtoMsg2_KO;
    static const std::string_view howtoMsg1_ZH;
    static const std::string_view howtoMsg2_ZH;
};
