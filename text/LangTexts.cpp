#include "text/LangTexts.h"

#include "text/Const.h"
#include "text/ConstEn.h"
#include "text/ConstKo.h"
#include "text/ConstZh.h"

namespace {

template <typename Table> constexpr LangTexts textsOf() {
    return {Table::POP_ITEM_ST16_WAKAME,
            Table::POP_ITEM_SP_TAISYOKU,
            Table::ItemDicToName,
            Table::ItemName,
            Table::ItemDetail,
            Table::HintDic,
            Table::MSG_WORK1,
            Table::MSG_WORK2,
            Table::MSG_ITEM,
            Table::MSG_ESCAPE,
            Table::MSG_CMD1,
            Table::MSG_CMD2,
            Table::BATTLE_LOSE,
            Table::MSG_FATHER,
            Table::MSG_TEACHER,
            Table::MSG_FRIEND,
            Table::MSG_MOTHER,
            Table::ESCAPE_BOSS_MSG,
            Table::ENEMY_MSG,
            Table::ENEMY_DMG};
}

// Only references to the tables: constant-initialised, whatever order the files start in.
constinit const LangTexts TEXTS_JA = textsOf<Const>();
constinit const LangTexts TEXTS_EN = textsOf<ConstEn>();
constinit const LangTexts TEXTS_KO = textsOf<ConstKo>();
constinit const LangTexts TEXTS_ZH = textsOf<ConstZh>();

} // namespace

TextLang textLangOf(std::string_view language) {
    if (language == "Chinese") return TextLang::Chinese;
    if (language == "Korean") return TextLang::Korean;
    if (language == "English") return TextLang::English;
    return TextLang::Japanese;
}

const LangTexts& langTexts(TextLang lang) {
    return pickByLang(lang, TEXTS_JA, TEXTS_EN, TEXTS_KO, TEXTS_ZH);
}

const LangTexts& langTexts(std::string_view language) {
    return langTexts(textLangOf(language));
}
