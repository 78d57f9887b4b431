// The special stage's messages in the four languages: the dungeon's talk and the battle lines.
#include "text/SpecialStageTexts.h"

#include "text/Const.h"
#include "text/ConstEn.h"
#include "text/ConstKo.h"
#include "text/ConstZh.h"
#include "text/LangTexts.h"

// clang-format off
template <> constinit const std::string_view LanguageTable<Const>::MSG_FATHER = "父「ろくな大人にならないぞ！」";
template <> constinit const std::string_view LanguageTable<Const>::MSG_TEACHER = "先生「お前のために言っているんだ」";
template <> constinit const std::string_view LanguageTable<Const>::MSG_FRIEND = "友達「将来どうするんだよ」";
template <> constinit const std::string_view LanguageTable<Const>::MSG_MOTHER = "母「バカなこと考えんじゃないよ」";
template <> constinit const std::string_view LanguageTable<Const>::MSG_CMD1 = "残業する\n休日出勤する";
template <> constinit const std::string_view LanguageTable<Const>::MSG_CMD2 = "栄養ドリンクを飲む";
template <> constinit const std::string_view LanguageTable<Const>::MSG_WORK1 = "社畜「今は頑張る時だ」";
template <> constinit const std::string_view LanguageTable<Const>::MSG_WORK2 = "社畜「仕事の遅れを取り戻さなきゃ」";
template <> constinit const std::string_view LanguageTable<Const>::MSG_ITEM = "社畜「今日は泊まりだな」";
template <> constinit const std::string_view LanguageTable<Const>::MSG_ESCAPE = "社畜は退職届を提出した！";
template <> constinit const std::string_view LanguageTable<Const>::BATTLE_LOSE = "おお、社畜よ。倒れてしまうとは情けない！";
template <> constinit const BattleMsgs LanguageTable<Const>::ESCAPE_BOSS_MSG = std::to_array<std::string_view>({
    "上司「エイプリルフールは今日じゃないよ」\nビリビリ\n退職届は破かれてしまった！",
    "上司「お前みたいのが会社辞めてどうするんだよ」\nビリビリ\n退職届は破かれてしまった！",
    "上司「いま頑張らないでどうする？」\nビリビリ\n退職届は破かれてしまった！",
    "上司「みんなに迷惑かけるってことを考えろよ」\nビリビリ\n退職届は破かれてしまった！",
    "会社から逃げることに成功した！",
});
template <> constinit const BattleMsgs LanguageTable<Const>::ENEMY_MSG = std::to_array<std::string_view>({
    "上司「今日の定例会議、23時からね」",
    "先輩「同期が倒れたんだろ？　その分まで仕事しろよ」",
    "上司「お前の代わりはいくらでもいるよ」",
    "上司「へぇ、昼飯食べてる時間があるんだ」",
    "上司「お前の代わりはいくらでもいるよ」",
});

template <> constinit const std::string_view LanguageTable<ConstEn>::MSG_FATHER = "Dad: \"You'll never amount to anything!\"";
template <> constinit const std::string_view LanguageTable<ConstEn>::MSG_TEACHER = "Teacher: \"I'm telling you this for your sake.\"";
template <> constinit const std::string_view LanguageTable<ConstEn>::MSG_FRIEND = "Friend: \"What are you going to do in the future?\"";
template <> constinit const std::string_view LanguageTable<ConstEn>::MSG_MOTHER = "Mom: \"Enough with these dumb ideas.\"";
template <> constinit const std::string_view LanguageTable<ConstEn>::MSG_CMD1 = "Work overtime\nWork on your day off";
template <> constinit const std::string_view LanguageTable<ConstEn>::MSG_CMD2 = "Drink energy drink";
template <> constinit const std::string_view LanguageTable<ConstEn>::MSG_WORK1 = "The corporate cog: \"This is the time to work hard.\"";
template <> constinit const std::string_view LanguageTable<ConstEn>::MSG_WORK2 = "The corporate cog: \"I need to make up for the time I've lost at work.\"";
template <> constinit const std::string_view LanguageTable<ConstEn>::MSG_ITEM = "The corporate cog: \"Tonight we're pulling an all-nighter.\"";
template <> constinit const std::string_view LanguageTable<ConstEn>::MSG_ESCAPE = "The corporate cog presented a letter of resignation!";
template <> constinit const std::string_view LanguageTable<ConstEn>::BATTLE_LOSE = "Hey, corporate cog. Quitting is pathetic.";
template <> constinit const BattleMsgs LanguageTable<ConstEn>::ESCAPE_BOSS_MSG = std::to_array<std::string_view>({
    "Boss: \"April Fools' Day is not today.\" The letter of resignation was torn to shreds!",
    "Boss: \"What would someone like you be able to do if you quit?\"The letter of resignation was torn to shreds!",
    "Boss: \"What are you doing not working hard right now?\"The letter of resignation was torn to shreds!",
    "Boss: \"Think about the inconvenience you're causing everyone.\"The letter of resignation was torn to shreds!",
    "You successfully escaped your job!",
});
template <> constinit const BattleMsgs LanguageTable<ConstEn>::ENEMY_MSG = std::to_array<std::string_view>({
    "Boss: \"Today's meeting starts at 11:00 PM.\"",
    "Co-worker: \"Your buddies all worked 'til they broke down. There's no reason why you can't.\"",
    "Boss: \"Replacing you wouldn't be a problem.\"",
    "Boss: \"Hey, you have time to eat lunch.\"",
    "",
});

template <> constinit const std::string_view LanguageTable<ConstKo>::MSG_FATHER = "아버지:\"제대로 된 어른이 되지 않을 거다!\"";
template <> constinit const std::string_view LanguageTable<ConstKo>::MSG_TEACHER = "선생님:\"널 위해서 말하는 거야\"";
template <> constinit const std::string_view LanguageTable<ConstKo>::MSG_FRIEND = "친구:\"장래에 어쩔거야\"";
template <> constinit const std::string_view LanguageTable<ConstKo>::MSG_MOTHER = "어머니:\"바보같은 일은 생각하지 말거라\"";
template <> constinit const std::string_view LanguageTable<ConstKo>::MSG_CMD1 = "잔업한다\n휴일에 출근한다";
template <> constinit const std::string_view LanguageTable<ConstKo>::MSG_CMD2 = "에너지 드링크를 마신다";
template <> constinit const std::string_view LanguageTable<ConstKo>::MSG_WORK1 = "월급 노예:\"지금은 열심히 할 때이다\"";
template <> constinit const std::string_view LanguageTable<ConstKo>::MSG_WORK2 = "월급 노예:\"일이 지연된 것을 만회해야 해\"";
template <> constinit const std::string_view LanguageTable<ConstKo>::MSG_ITEM = "월급 노예:\"오늘은 숙직이구나\"";
template <> constinit const std::string_view LanguageTable<ConstKo>::MSG_ESCAPE = "월급노예는 사직서를 제출했다!";
template <> constinit const std::string_view LanguageTable<ConstKo>::BATTLE_LOSE = "오오, 월급노예여. 쓰러지다니 한심하구나!";
template <> constinit const BattleMsgs LanguageTable<ConstKo>::ESCAPE_BOSS_MSG = std::to_array<std::string_view>({
    "상사：\"만우절은 오늘이 아니야\"찍찍 사직서는 찢겨져 버리고 말았다!",
    "상사:\"너 같은 놈이 회사를 관두고 어쩌겠다는 거야\"찍찍 사직서는 찢겨져 버리고 말았다!",
    "상사:\"지금 열심히 하지 않으면 어쩔거야?\"찍찍 사직서는 찢겨져 버리고 말았다!",
    "상사:\"모두에게 민폐가 된다는 것을 생각해\"찍찍 사직서는 찢겨져 버리고 말았다!",
    "회사에서 도망치는 것에 성공했다!",
});
template <> constinit const BattleMsgs LanguageTable<ConstKo>::ENEMY_MSG = std::to_array<std::string_view>({
    "상사:\"오늘의 정례회의, 23시부터야\"",
    "선배:\"동기가 쓰러졌잖아? 그 몫까지 일해\"",
    "상사:\"널 대신할 사람은 얼마든지 있어\"",
    "상사:\"헤에, 점심 먹을 시간도 있구나\"",
    "",
});

template <> constinit const std::string_view LanguageTable<ConstZh>::MSG_FATHER = "父亲：“你这样成不了大器”";
template <> constinit const std::string_view LanguageTable<ConstZh>::MSG_TEACHER = "老师：“我是为了你才教育你的”";
template <> constinit const std::string_view LanguageTable<ConstZh>::MSG_FRIEND = "朋友：“你将来该怎么办呢？”";
template <> constinit const std::string_view LanguageTable<ConstZh>::MSG_MOTHER = "母亲：“不要说蠢话。”";
template <> constinit const std::string_view LanguageTable<ConstZh>::MSG_CMD1 = "加班\n假日加班";
template <> constinit const std::string_view LanguageTable<ConstZh>::MSG_CMD2 = "喝营养剂";
template <> constinit const std::string_view LanguageTable<ConstZh>::MSG_WORK1 = "社畜：“今天我会努力的！”";
template <> constinit const std::string_view LanguageTable<ConstZh>::MSG_WORK2 = "社畜：“得赶紧把工作进度补上来”";
template <> constinit const std::string_view LanguageTable<ConstZh>::MSG_ITEM = "社畜：“今晚要在这睡了。”";
template <> constinit const std::string_view LanguageTable<ConstZh>::MSG_ESCAPE = "社畜提交了辞职申请！";
template <> constinit const std::string_view LanguageTable<ConstZh>::BATTLE_LOSE = "啊，社畜啊，你还不能在这里倒下。";
template <> constinit const BattleMsgs LanguageTable<ConstZh>::ESCAPE_BOSS_MSG = std::to_array<std::string_view>({
    "上司：“今天不是愚人节！”\n咔嚓咔嚓，辞职申请被撕掉了！",
    "上司：“你这样的人辞职后能干什么！”\n咔嚓咔嚓，辞职申请被撕掉了！",
    "上司：“你现在不努力能做什么？”\n咔嚓咔嚓，辞职申请被撕掉了！",
    "上司：“你有没有想过这会给大家带来麻烦？”\n咔嚓咔嚓，辞职申请被撕掉了！",
    "成功从公司逃跑了！",
});
template <> constinit const BattleMsgs LanguageTable<ConstZh>::ENEMY_MSG = std::to_array<std::string_view>({
    "上司：“今天的会议将从23点开始。”",
    "上司：“你同事昏倒了？那你就连他那份一起努力吧。”",
    "上司：“代替你的人有的是。”",
    "上司：“哦，你还有吃午饭的时间吗？”",
    "上司：“代替你的人有的是。”",
});
// clang-format on

namespace {

// clang-format off
constexpr BattleTexts BATTLE_TEXTS_JA = {
    .battleStart = "会社があらわれた！",
    .attack = "会社の攻撃！",
    .enemyDamageBefore = "社畜に",
    .enemyDamageAfter = "のダメージ！",
    .selfDamageBefore = "自分に",
    .selfDamageAfter = "のダメージ！",
};
constexpr BattleTexts BATTLE_TEXTS_EN = {
    .battleStart = "A wild job appeared!",
    .attack = "Your job attacks!",
    .enemyDamageBefore = "The corporate cog takes ",
    .enemyDamageAfter = " damage!",
    .selfDamageBefore = "You took ",
    .selfDamageAfter = " damage!",
};
constexpr BattleTexts BATTLE_TEXTS_KO = {
    .battleStart = "회사가 나타났다!",
    .attack = "회사의 공격!",
    .enemyDamageBefore = "월급노예에게",
    .enemyDamageAfter = "의 데미지!",
    .selfDamageBefore = "자신에게 ",
    .selfDamageAfter = "의 데미지!",
};
constexpr BattleTexts BATTLE_TEXTS_ZH = {
    .battleStart = "公司出现了！",
    .attack = "公司进攻！",
    .enemyDamageBefore = "社畜受到",
    .enemyDamageAfter = "点伤害！",
    .selfDamageBefore = "自身受到",
    .selfDamageAfter = "点伤害！",
};
// clang-format on

std::string damageMsg(std::string_view before, int damage, std::string_view after) {
    std::string msg(before);
    msg += std::to_string(damage);
    msg += after;
    return msg;
}

} // namespace

const BattleTexts& SpecialStageTexts::battleTexts(std::string_view language) {
    return pickByLang(textLangOf(language), BATTLE_TEXTS_JA, BATTLE_TEXTS_EN, BATTLE_TEXTS_KO,
                      BATTLE_TEXTS_ZH);
}

std::string SpecialStageTexts::enemyDamageMsg(std::string_view language, int damage) {
    const BattleTexts& texts = battleTexts(language);
    return damageMsg(texts.enemyDamageBefore, damage, texts.enemyDamageAfter);
}

std::string SpecialStageTexts::selfDamageMsg(std::string_view language, int damage) {
    const BattleTexts& texts = battleTexts(language);
    return damageMsg(texts.selfDamageBefore, damage, texts.selfDamageAfter);
}
