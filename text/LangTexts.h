// Picks the text table of a language by the language's name ("Japanese", "English", ...).
#pragma once

#include <array>
#include <string_view>

#include "text/ConstShared.h"

enum class TextLang { Japanese, English, Korean, Chinese };

// Chinese is tested first, then Korean, then English; any other name, a language the
// localisation lacks included, falls back to Japanese.
TextLang textLangOf(std::string_view language);

// One of four per-language values, for texts and pictures that exist once per language.
template <typename T>
constexpr const T& pickByLang(TextLang lang, const T& ja, const T& en, const T& ko, const T& zh) {
    switch (lang) {
    case TextLang::Chinese:
        return zh;
    case TextLang::Korean:
        return ko;
    case TextLang::English:
        return en;
    case TextLang::Japanese:
        break;
    }
    return ja;
}

// The fields that every language table has, referring to the table of one language, so that
// callers read `langTexts(lang).ItemName[i]` instead of branching over the four tables.
struct LangTexts {
    std::string_view POP_ITEM_ST16_WAKAME;
    std::string_view POP_ITEM_SP_TAISYOKU;
    const ItemDic& ItemDicToName;
    const ItemTexts& ItemName;
    const ItemTexts& ItemDetail;
    const HintTable& HintDic;
    const std::string_view& MSG_WORK1;
    const std::string_view& MSG_WORK2;
    const std::string_view& MSG_ITEM;
    const std::string_view& MSG_ESCAPE;
    const std::string_view& MSG_CMD1;
    const std::string_view& MSG_CMD2;
    const std::string_view& BATTLE_LOSE;
    const std::string_view& MSG_FATHER;
    const std::string_view& MSG_TEACHER;
    const std::string_view& MSG_FRIEND;
    const std::string_view& MSG_MOTHER;
    const BattleMsgs& ESCAPE_BOSS_MSG;
    const BattleMsgs& ENEMY_MSG;
    const std::array<int, 5>& ENEMY_DMG;
};

const LangTexts& langTexts(TextLang lang);
const LangTexts& langTexts(std::string_view language);
