#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/Const.h"
#include "text/ConstEn.h"
#include "text/ConstKo.h"
#include "text/ConstZh.h"
#include "text/HintTexts.h"
#include "text/LangTexts.h"
#include "text/SpecialStageTexts.h"

namespace {

const std::vector<std::string> LANGUAGES = {"Japanese", "English", "Korean", "Chinese"};

TEST(Texts, ItemDictionaryHasTheThirtyTwoItemsInOrder) {
    EXPECT_EQ(Const::ITEM_MAX, 32);
    EXPECT_EQ(Const::STAGE_SP, 25);
    // Each POP_ITEM constant names its item number; a swapped pair in the dictionary shows here.
    const std::vector<std::pair<std::string_view, int>> numbered = {
        {Const::POP_ITEM_ROD, 1},
        {Const::POP_ITEM_BANANA, 2},
        {Const::POP_ITEM_DRINK, 3},
        {Const::POP_ITEM_PICTURE, 4},
        {Const::POP_ITEM_GUN, 5},
        {Const::POP_ITEM_KETCHAP, 6},
        {Const::POP_ITEM_HUMMER, 7},
        {Const::POP_ITEM_LANCE, 8},
        {Const::POP_ITEM_GUITER, 9},
        {Const::POP_ITEM_ST12_POSTER, 10},
        {Const::POP_ITEM_ST12_ADULT_BOOK, 11},
        {Const::POP_ITEM_ST12_MAN, 12},
        {Const::POP_ITEM_ST12_WOMAN, 13},
        {Const::POP_ITEM_CARDBOARD, 14},
        {Const::POP_ITEM_BOSS, 15},
        {Const::POP_ITEM_ST15_TERUTERU, 16},
        {Const::POP_ITEM_ST15_ZURA, 17},
        {Const::POP_ITEM_ST16_WAKAME, 18},
        {Const::POP_ITEM_ST17_GLASS, 19},
        {Const::POP_ITEM_ST17_TAKEHERI, 20},
        {Const::POP_ITEM_ST18_ROPE, 21},
        {Const::POP_ITEM_ST19_REMOCON, 22},
        {Const::POP_ITEM_ST20_CAMERA, 23},
        {Const::POP_ITEM_ST22_CANDY, 24},
        {Const::POP_ITEM_ST22_MAGO, 25},
        {Const::POP_ITEM_ST22_CHEESE, 26},
        {Const::POP_ITEM_ST22_DOG, 27},
        {Const::POP_ITEM_ST22_CAT, 28},
        {Const::POP_ITEM_ST22_RAT, 29},
        {Const::POP_ITEM_ST24_BEAR, 30},
        {Const::POP_ITEM_ST24_ICON, 31},
        {Const::POP_ITEM_SP_TAISYOKU, 32},
    };
    std::set<std::string_view> distinct;
    for (const auto& [identifier, number] : numbered) {
        EXPECT_EQ(Const::ItemDicToName[number], identifier) << number;
        EXPECT_EQ(Const::ItemDicToNumber[identifier], number) << identifier;
        distinct.insert(identifier);
    }
    EXPECT_EQ(distinct.size(), 32u);
    EXPECT_EQ(Const::ItemDicToName.size(), 32u);
    EXPECT_EQ(Const::ItemDicToName[1], "m13_rod_POP");
    EXPECT_EQ(Const::ItemDicToName[24], "m123_candy_POP");
    EXPECT_EQ(Const::ItemDicToName[32], "m115_retirement_POP");
    // The key of stage 1 is no collectable item.
    EXPECT_EQ(Const::POP_ITEM_KEY, "m05_key_POP");
    EXPECT_EQ(Const::ItemDicToNumber[Const::POP_ITEM_KEY], 0);
    EXPECT_EQ(Const::TAG_KEY, "item/key");
    EXPECT_EQ(Const::TAG_GUITAR, "item/guitar");
    EXPECT_EQ(Const::TAG_BEAR_R, "item/bear_r");
}

TEST(Texts, UnknownKeysYieldEmptyValues) {
    EXPECT_EQ(Const::ItemDicToName[0], "");
    EXPECT_EQ(Const::ItemDicToName[33], "");
    EXPECT_EQ(Const::ItemDicToNumber["m71_wakame_POP_EN"], 0); // the inverse is of the Japanese table
    EXPECT_EQ(Const::ItemDicToNumber[""], 0);
    EXPECT_FALSE(Const::HintDic.contains("6_2"));
    EXPECT_EQ(Const::HintDic["6_2"], "");
    EXPECT_EQ(ConstZh::HintDic["25_1"], "");
    EXPECT_EQ(HintTexts::hintMsg("English", 6, 2), "");
    EXPECT_EQ(HintTexts::hintMsg("Korean", 0, 1), "");
    EXPECT_EQ(HintTexts::hintCount(0), 0);
    EXPECT_EQ(HintTexts::hintCount(26), 0);
    EXPECT_EQ(HintTexts::hintCount(-1), 0);
}

TEST(Texts, ItemsEighteenAndThirtyTwoHaveAPicturePerLanguage) {
    const std::vector<std::pair<std::string, std::string>> suffixes = {
        {"Japanese", ""}, {"English", "_EN"}, {"Korean", "_KO"}, {"Chinese", "_ZH"}, {"French", ""}};
    for (const auto& [language, suffix] : suffixes) {
        const LangTexts& texts = langTexts(language);
        EXPECT_EQ(texts.ItemDicToName[18], "m71_wakame_POP" + suffix) << language;
        EXPECT_EQ(texts.ItemDicToName[32], "m115_retirement_POP" + suffix) << language;
        EXPECT_EQ(texts.POP_ITEM_ST16_WAKAME, "m71_wakame_POP" + suffix) << language;
        EXPECT_EQ(texts.POP_ITEM_SP_TAISYOKU, "m115_retirement_POP" + suffix) << language;
        for (int number = 1; number <= Const::ITEM_MAX; ++number)
            if (number != 18 && number != 32) {
                EXPECT_EQ(texts.ItemDicToName[number], Const::ItemDicToName[number]) << language << number;
            }
    }
    EXPECT_EQ(ConstEn::POP_ITEM_ST16_WAKAME, "m71_wakame_POP_EN");
    EXPECT_EQ(ConstKo::POP_ITEM_SP_TAISYOKU, "m115_retirement_POP_KO");
    EXPECT_EQ(ConstZh::POP_ITEM_ROD, Const::POP_ITEM_ROD);
}

TEST(Texts, EveryLanguageHasEveryItemText) {
    for (const auto& language : LANGUAGES) {
        const LangTexts& texts = langTexts(language);
        for (int i = 0; i < Const::ITEM_MAX; ++i) {
            EXPECT_FALSE(texts.ItemName[i].empty()) << language << i;
            EXPECT_FALSE(texts.ItemDetail[i].empty()) << language << i;
        }
    }
}

TEST(Texts, ItemTextsAreExact) {
    EXPECT_EQ(Const::ItemName[0], "釣り竿");
    EXPECT_EQ(Const::ItemName[17], "わかめ");
    EXPECT_EQ(Const::ItemDetail[27], "ニャンニャン♪");
    EXPECT_EQ(ConstEn::ItemName[30], "Turn-around symbol");
    EXPECT_EQ(ConstEn::ItemDetail[4],
              "A detailed replica gun. It's got some heft to it, but it's not a real gun….");
    EXPECT_EQ(ConstEn::ItemDetail[26],
              "In English-speaking countries, dogs are thought to say \"bow wow,\" but in "
              "Japan, they're thought to say \"wan wan.\"");
    EXPECT_EQ(ConstKo::ItemName[31], "사직서");
    EXPECT_EQ(ConstKo::ItemDetail[26], "일본에서는 울음 소리가 \"왕왕\"이라고 표현되고 있지만, 영어권이라면 "
                                       "\"바우와우\"라는 듯 하다.");
    EXPECT_EQ(ConstZh::ItemName[17], "裙带菜");
    EXPECT_EQ(ConstZh::ItemDetail[20], "最大可承受500kg的重量。据说让2到3个相扑冠军使用都没有问题。");
}

TEST(Texts, HintsExistExactlyAsCounted) {
    const std::vector<int> counts = {1, 2, 2, 3, 2, 1, 2, 1, 2, 3, 2, 2, 2,
                                     2, 3, 1, 2, 3, 2, 3, 3, 2, 3, 2, 0};
    int total = 0;
    for (int stage = 1; stage <= 25; ++stage) {
        const int count = HintTexts::hintCount(stage);
        EXPECT_EQ(count, counts[stage - 1]) << stage;
        total += count;
        for (const auto& language : LANGUAGES) {
            const HintTable& hints = langTexts(language).HintDic;
            for (int hint = 1; hint <= count; ++hint)
                EXPECT_FALSE(hints[HintTexts::hintKey(stage, hint)].empty()) << language << stage << hint;
            EXPECT_FALSE(hints.contains(HintTexts::hintKey(stage, count + 1))) << language << stage;
        }
    }
    EXPECT_EQ(total, 51);
    EXPECT_EQ(HintTexts::hintKey(4, 3), "4_3");
}

TEST(Texts, HintTextsAreExact) {
    EXPECT_EQ(HintTexts::hintMsg("Japanese", 10, 2), "冷静になって。\n途中に何かないかな？");
    EXPECT_EQ(HintTexts::hintMsg("Japanese", 24, 2), "\"Ｃ\"の向きと人物・ぬいぐるみの向きを揃えてみよう！");
    EXPECT_EQ(HintTexts::hintMsg("English", 1, 1), "Is there a key hidden somewhere?");
    EXPECT_EQ(HintTexts::hintMsg("English", 20, 3), "Workplace relationships are supposed to be forbidden. "
                                                    "You just need to collect some evidence….");
    EXPECT_EQ(HintTexts::hintMsg("Korean", 24, 2),
              "\"C\"의 끊어진 방향과 캐릭터&봉제 인형의 방향을 맞춰 봅시다.");
    EXPECT_EQ(HintTexts::hintMsg("Chinese", 11, 1), "门前的上司，其实是气球吧...？让他破掉就能打开门了。");
    EXPECT_EQ(HintTexts::howtoMsg1("Japanese"), "気になったものをタップしてみよう。");
    EXPECT_EQ(HintTexts::howtoMsg2("English"), "You can use items by swiping them.");
    EXPECT_EQ(HintTexts::howtoMsg1("Korean"), "마음에 드는 것을 탭 해서 보자.");
    EXPECT_EQ(HintTexts::howtoMsg2("Chinese"), "滑动道具即可使用。");
}

TEST(Texts, SelectionTestsChineseKoreanEnglishAndFallsBackToJapanese) {
    const std::vector<std::pair<std::string, TextLang>> cases = {
        {"Chinese", TextLang::Chinese},
        {"Korean", TextLang::Korean},
        {"English", TextLang::English},
        {"Japanese", TextLang::Japanese},
        {"French", TextLang::Japanese},
        {"", TextLang::Japanese},
        // Only the facility's exact names count, not device names or other spellings.
        {"ChineseSimplified", TextLang::Japanese},
        {"english", TextLang::Japanese},
    };
    for (const auto& [language, expected] : cases)
        EXPECT_EQ(textLangOf(language), expected) << language;

    EXPECT_EQ(&langTexts("Chinese").ItemName, &ConstZh::ItemName);
    EXPECT_EQ(&langTexts("Korean").HintDic, &ConstKo::HintDic);
    EXPECT_EQ(&langTexts("English").ENEMY_MSG, &ConstEn::ENEMY_MSG);
    EXPECT_EQ(&langTexts("Japanese").MSG_FATHER, &Const::MSG_FATHER);
    EXPECT_EQ(&langTexts("French").ItemDetail, &Const::ItemDetail);
    EXPECT_EQ(HintTexts::howtoMsg1("French"), Const::howtoMsg1_JP);
    EXPECT_EQ(SpecialStageTexts::battleTexts("French").battleStart, "会社があらわれた！");
}

TEST(Texts, SpecialStageMessagesAreExact) {
    // The blank after the question mark is an ideographic space.
    EXPECT_EQ(Const::ENEMY_MSG[1], "先輩「同期が倒れたんだろ？\u3000その分まで仕事しろよ」");
    EXPECT_EQ(Const::MSG_CMD1, "残業する\n休日出勤する");
    EXPECT_EQ(ConstEn::MSG_FATHER, "Dad: \"You'll never amount to anything!\"");
    EXPECT_EQ(ConstEn::ESCAPE_BOSS_MSG[1],
              "Boss: \"What would someone like you be able to do if you quit?\"The "
              "letter of resignation was torn to shreds!");
    EXPECT_EQ(ConstKo::ESCAPE_BOSS_MSG[0],
              "상사：\"만우절은 오늘이 아니야\"찍찍 사직서는 찢겨져 버리고 말았다!");
    EXPECT_EQ(ConstKo::MSG_CMD1, "잔업한다\n휴일에 출근한다");
    EXPECT_EQ(ConstZh::MSG_MOTHER, "母亲：“不要说蠢话。”");
    EXPECT_EQ(ConstZh::ESCAPE_BOSS_MSG[3],
              "上司：“你有没有想过这会给大家带来麻烦？”\n咔嚓咔嚓，辞职申请被撕掉了！");
    EXPECT_EQ(SpecialStageTexts::battleTexts("English").attack, "Your job attacks!");
    EXPECT_EQ(SpecialStageTexts::battleTexts("Korean").battleStart, "회사가 나타났다!");
}

TEST(Texts, BattleListsHoldFiveEntriesPerLanguage) {
    const std::vector<std::pair<std::string, std::string_view>> successLines = {
        {"Japanese", "会社から逃げることに成功した！"},
        {"English", "You successfully escaped your job!"},
        {"Korean", "회사에서 도망치는 것에 성공했다!"},
        {"Chinese", "成功从公司逃跑了！"},
    };
    for (const auto& [language, success] : successLines) {
        const LangTexts& texts = langTexts(language);
        EXPECT_EQ(texts.ESCAPE_BOSS_MSG[4], success) << language;
        EXPECT_EQ(texts.ENEMY_DMG, (std::array<int, 5>{20, 30, 50, 120, 70})) << language;
        for (int i = 0; i < 4; ++i) {
            EXPECT_FALSE(texts.ESCAPE_BOSS_MSG[i].empty()) << language << i;
            EXPECT_FALSE(texts.ENEMY_MSG[i].empty()) << language << i;
        }
    }
    // The fifth company line is never reached: a repeat in Japanese and Chinese, empty otherwise.
    EXPECT_EQ(Const::ENEMY_MSG[4], Const::ENEMY_MSG[2]);
    EXPECT_EQ(ConstZh::ENEMY_MSG[4], ConstZh::ENEMY_MSG[2]);
    EXPECT_EQ(ConstEn::ENEMY_MSG[4], "");
    EXPECT_EQ(ConstKo::ENEMY_MSG[4], "");
}

TEST(Texts, DamageTextsPutTheNumberBetweenTheirTwoHalves) {
    EXPECT_EQ(SpecialStageTexts::enemyDamageMsg("Japanese", 20), "社畜に20のダメージ！");
    EXPECT_EQ(SpecialStageTexts::selfDamageMsg("English", 110), "You took 110 damage!");
    EXPECT_EQ(SpecialStageTexts::enemyDamageMsg("English", 120), "The corporate cog takes 120 damage!");
    EXPECT_EQ(SpecialStageTexts::enemyDamageMsg("Korean", 50), "월급노예에게50의 데미지!");
    EXPECT_EQ(SpecialStageTexts::selfDamageMsg("Korean", 100), "자신에게 100의 데미지!");
    EXPECT_EQ(SpecialStageTexts::selfDamageMsg("Chinese", 120), "自身受到120点伤害！");
}

} // namespace
