// The turn battle played through its pad, as tables of key sequences and what they lead to: the
// windows, the cursors, mental and the look, the messages shown, the sounds and the way out.
#include "SpTestGame.h"
#include "engine/ui/AnimationPlayer.h"

#include "core/ItemManager.h"
#include "text/LangTexts.h"
#include "text/SpecialStageTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Window = SPBattle::BattleWindow;
using sp_test::SpTestGame;

// A battle on the pad: 'A' confirm, 'B' cancel, 'U' up, 'D' down, each followed by the window's
// short wait so the next press is taken; every message shown is kept.
struct Battle : SpTestGame {
    // `begun` false: the battle as the dungeon loads it, before any fight
    explicit Battle(const std::string& language = "Japanese", bool begun = true) : SpTestGame(language) {
        if (begun) battle().onInit(); // shows the battle too
    }

    void keys(const std::string& presses) {
        for (char key : presses) {
            const std::string before = text("MsgText");
            switch (key) {
            case 'A':
                battle().onPushOK();
                break;
            case 'B':
                battle().onPushCancel();
                break;
            case 'U':
                battle().onPushKeyUp();
                break;
            case 'D':
                battle().onPushKeyDown();
                break;
            default:
                continue;
            }
            if (text("MsgText") != before) shown.push_back(text("MsgText"));
            run(0.25);
        }
    }
    std::string status() { return picture("SpBattleUI/battleUI/StatusWindow"); }
    std::string msgFrame() { return picture("SpBattleUI/battleUI/MsgWindow"); }
    engine::Color textColor() { return component<engine::Text>("MsgText").getColor(); }
    bool arrowShown(const std::string& set, int line) {
        return object(set).findChild("Arrow" + std::to_string(line + 1))->activeSelf();
    }

    std::vector<std::string> shown;
};

constexpr engine::Color FULL{1, 1, 1, 1};
constexpr engine::Color LOW{201 / 255.0f, 135 / 255.0f, 101 / 255.0f, 1};
constexpr engine::Color NONE{1, 96 / 255.0f, 64 / 255.0f, 1};

// From the command window with the cursor on work: hand in the letter and sit out the company's turn.
const std::string RESIGN_ROUND = "UAAAAAA";

TEST(Battle, ResigningFiveTimesWinsThroughTheCompanysFourAttacks) {
    Battle game;
    game.keys("A");
    const int expected[] = {210, 180, 130, 10};
    for (int mental : expected) {
        game.keys(RESIGN_ROUND);
        EXPECT_EQ(game.battle().Mental(), mental);
        EXPECT_EQ(game.battle().BattleWindowState(), Window::COMMAND);
    }
    EXPECT_EQ(game.status(), "ui/sp/battle/status_low_JP");
    EXPECT_EQ(game.textColor(), LOW);
    game.forgetSounds();
    game.keys("UAA");
    EXPECT_EQ(game.text("MsgText"), "会社から逃げることに成功した！");
    EXPECT_EQ(game.played("s_SP_cl"), 1);
    EXPECT_FALSE(game.battle().IsEnemyTurn());

    // the pad is dead from here on; the letter comes after 2 s, the clear panel 1 s later
    game.keys("AAB");
    EXPECT_EQ(game.text("MsgText"), "会社から逃げることに成功した！");
    EXPECT_FALSE(ItemManager::hasItem("m115_retirement_POP"));
    game.run(1.3);
    EXPECT_TRUE(ItemManager::hasItem("m115_retirement_POP"));
    EXPECT_EQ(game.exit.cleared, 0);
    game.run(1.1);
    EXPECT_EQ(game.exit.cleared, 1);
    EXPECT_EQ(game.exit.lost, 0);
    EXPECT_EQ(game.battle().EscapeCount(), 5);
    EXPECT_EQ(game.battle().BattleTurn(), 5);

    const std::vector<std::string> firstRound = {
        "社畜は退職届を提出した！",
        "上司「エイプリルフールは今日じゃないよ」\nビリビリ\n退職届は破かれてしまった！", "会社の攻撃！",
        "上司「今日の定例会議、23時からね」", "社畜に20のダメージ！"};
    EXPECT_EQ(std::vector<std::string>(game.shown.begin(), game.shown.begin() + 5), firstRound);
}

TEST(Battle, TheLetterOfResignationComesInTheLanguageInUseWithoutItsPopUp) {
    const struct {
        std::string language, item, success;
    } cases[] = {
        {"English", "m115_retirement_POP_EN", "You successfully escaped your job!"},
        {"Korean", "m115_retirement_POP_KO", "회사에서 도망치는 것에 성공했다!"},
        {"Chinese", "m115_retirement_POP_ZH", "成功从公司逃跑了！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Battle game(c.language);
        game.keys("A" + RESIGN_ROUND + RESIGN_ROUND + RESIGN_ROUND + RESIGN_ROUND + "UAA");
        EXPECT_EQ(game.text("MsgText"), c.success);
        game.run(3.2);
        EXPECT_TRUE(ItemManager::hasItem(c.item));
        EXPECT_FALSE(ItemManager::hasItem("m115_retirement_POP"));
        EXPECT_EQ(game.exit.cleared, 1);
    }
}

TEST(Battle, KeySequencesLeadToTheirWindowsCursorsAndMental) {
    const struct {
        const char* what;
        std::string keys;
        Window window;
        int command, subCommand, mental;
        std::string message; // the message window's text, where it matters
    } cases[] = {
        {"the first confirm opens the command window, nothing queued", "A", Window::COMMAND, 0, 0, 230, ""},
        {"a cancel at the start opens it too", "B", Window::COMMAND, 0, 0, 230, ""},
        {"up from the first command wraps to resign", "AU", Window::COMMAND, 2, 0, 230, ""},
        {"down past resign wraps to work", "ADDD", Window::COMMAND, 0, 0, 230, ""},
        {"work opens its two sub-commands, up wraps to the day off", "AAU", Window::SUBCOMMAND, 0, 1, 230,
         ""},
        {"down past the day off wraps to overtime", "AADD", Window::SUBCOMMAND, 0, 0, 230, ""},
        {"the drink's single line does not move", "ADAD", Window::SUBCOMMAND, 1, 0, 230, ""},
        {"cancel in the sub-commands goes back to the first command", "ADAB", Window::COMMAND, 0, 0, 230, ""},
        {"cancel on resign puts the cursor back on work", "AUB", Window::COMMAND, 0, 0, 230, ""},
        {"cancel on the drink keeps the cursor", "ADB", Window::COMMAND, 1, 0, 230, ""},
        {"up and down while a message shows change nothing", "UDUD", Window::MSG, 0, 0, 230,
         "会社があらわれた！"},
        {"overtime says its line first", "AAA", Window::MSG, 0, 0, 230, "社畜「今は頑張る時だ」"},
        {"overtime costs 100", "AAAA", Window::MSG, 0, 0, 130, "自分に100のダメージ！"},
        {"the day off costs 110", "AAUAA", Window::MSG, 0, 0, 120, "自分に110のダメージ！"},
        {"the drink costs 120", "ADAAA", Window::MSG, 0, 0, 110, "自分に120のダメージ！"},
        {"up and down during the company's turn change nothing", "AAAAAUD", Window::MSG, 0, 0, 130,
         "会社の攻撃！"},
        {"the company's first attack", "AAAAAAA", Window::MSG, 0, 0, 110, "社畜に20のダメージ！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Battle game;
        game.keys(c.keys);
        EXPECT_EQ(game.battle().BattleWindowState(), c.window);
        EXPECT_EQ(game.battle().CommandPos(), c.command);
        EXPECT_EQ(game.battle().SubCommandPos(), c.subCommand);
        EXPECT_EQ(game.battle().Mental(), c.mental);
        EXPECT_EQ(game.text("MentalText"), std::to_string(c.mental));
        if (!c.message.empty()) {
            EXPECT_EQ(game.text("MsgText"), c.message);
        }
        EXPECT_EQ(game.object("MsgWindow").activeSelf(), c.window == Window::MSG);
        EXPECT_EQ(game.object("CommandWinow").activeSelf(), c.window != Window::MSG);
        EXPECT_EQ(game.object("SubCommandWindow").activeSelf(), c.window == Window::SUBCOMMAND);
    }
}

TEST(Battle, EachKeyPlaysItsSound) {
    const struct {
        const char* what;
        std::string keys;
        int ok, cursor, escape, damage;
    } cases[] = {
        {"a confirm", "A", 1, 0, 0, 0},
        {"a cancel is silent", "B", 0, 0, 0, 0},
        {"the cursor", "ADU", 1, 2, 0, 0},
        {"an action rings 0.1 s after it, its damage when shown", "AAAA", 4, 0, 1, 1},
        {"the company's confirms are silent; its attack rings", "AAAAAA", 4, 0, 2, 1},
        {"the company's damage", "AAAAAAA", 4, 0, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Battle game;
        game.forgetSounds();
        game.keys(c.keys);
        EXPECT_EQ(game.played("s_SP_OK"), c.ok);
        EXPECT_EQ(game.played("s_SP_cursor"), c.cursor);
        EXPECT_EQ(game.played("s_SP_escape"), c.escape);
        EXPECT_EQ(game.played("s_SP_damage"), c.damage);
    }
}

TEST(Battle, TheCursorShowsOnlyOnTheChosenLine) {
    Battle game;
    game.keys("AD");
    EXPECT_FALSE(game.arrowShown("commandArrows", 0));
    EXPECT_TRUE(game.arrowShown("commandArrows", 1));
    EXPECT_FALSE(game.arrowShown("commandArrows", 2));
    game.keys("UA"); // work
    for (int line = 0; line < 3; ++line)
        EXPECT_FALSE(game.arrowShown("commandArrows", line));
    EXPECT_TRUE(game.arrowShown("subCommandArrows", 0));
    EXPECT_EQ(game.text("SubCommandText"), "残業する\n休日出勤する");
    game.keys("BDA"); // the drink
    EXPECT_EQ(game.text("SubCommandText"), "栄養ドリンクを飲む");
    game.forgetSounds();
    game.keys("UD");
    EXPECT_EQ(game.played("s_SP_cursor"), 0);
}

TEST(Battle, TheLookFollowsMentalOnlyBelowAHundred) {
    Battle game;
    EXPECT_EQ(game.status(), "ui/sp/battle/status_full_JP");
    game.keys("AAAAAAAA"); // overtime, then the company's 20: 110
    EXPECT_EQ(game.battle().Mental(), 110);
    EXPECT_EQ(game.status(), "ui/sp/battle/status_full_JP");
    EXPECT_EQ(game.msgFrame(), "ui/sp/battle/msg_full");
    EXPECT_EQ(game.textColor(), FULL);
    game.keys("AAA"); // a second overtime: 10
    EXPECT_EQ(game.battle().Mental(), 10);
    EXPECT_EQ(game.status(), "ui/sp/battle/status_low_JP");
    EXPECT_EQ(game.msgFrame(), "ui/sp/battle/msg_low");
    EXPECT_EQ(game.picture("SpBattleUI/battleUI/CommandWinow"), "ui/sp/battle/com1_low");
    EXPECT_EQ(game.picture("SpBattleUI/battleUI/SubCommandWindow"), "ui/sp/battle/com2_low");
    EXPECT_EQ(game.textColor(), LOW);
    EXPECT_EQ(game.component<engine::Text>("MentalText").getColor(), LOW);
    EXPECT_FALSE(game.battle().IsLost());
}

TEST(Battle, ADrinkTooManyLosesAndSendsThePlayerBackOnce) {
    Battle game;
    // the drink: 110; the company's 20: 90; a second drink: -30
    game.keys("ADAAA"
              "AAAA"
              "DAAA");
    EXPECT_EQ(game.battle().Mental(), -30);
    EXPECT_TRUE(game.battle().IsLost());
    EXPECT_EQ(game.status(), "ui/sp/battle/status_no_JP");
    EXPECT_EQ(game.msgFrame(), "ui/sp/battle/msg_no");
    EXPECT_EQ(game.picture("SpBattleUI/battleUI/CommandWinow"), "ui/sp/battle/com1_low");
    EXPECT_EQ(game.textColor(), NONE);

    game.keys("A");
    EXPECT_EQ(game.text("MsgText"), "おお、社畜よ。倒れてしまうとは情けない！");
    EXPECT_TRUE(game.object("gameoverlap").activeInHierarchy());
    game.keys("ABAB"); // pressed again while the defeat plays
    game.run(2.0);
    EXPECT_EQ(game.exit.lost, 1);
    EXPECT_EQ(game.exit.cleared, 0);

    // the next fight starts afresh, the blocker gone
    game.battle().onInit();
    EXPECT_EQ(game.battle().Mental(), 230);
    EXPECT_FALSE(game.battle().IsLost());
    EXPECT_EQ(game.status(), "ui/sp/battle/status_full_JP");
    EXPECT_EQ(game.textColor(), FULL);
    EXPECT_FALSE(game.object("gameoverlap").activeInHierarchy());
    EXPECT_EQ(game.text("MsgText"), "会社があらわれた！");
    game.keys("A" + RESIGN_ROUND);
    EXPECT_EQ(game.battle().Mental(), 210);
}

TEST(Battle, ThePadDoesNothingOutsideAFight) {
    const struct {
        const char* when;
        bool fought;        // onInit called: a fight began
        std::string before; // the keys that end it
    } cases[] = {
        {"before the first fight", false, ""},
        {"once the fight is won", true,
         "A" + RESIGN_ROUND + RESIGN_ROUND + RESIGN_ROUND + RESIGN_ROUND + "UAA"},
        {"once the defeat has begun", true, "ADAAAAAAADAAAA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        Battle game("Japanese", c.fought);
        game.keys(c.before);
        const std::string message = game.text("MsgText");
        const Window window = game.battle().BattleWindowState();
        const int mental = game.battle().Mental();
        game.forgetSounds();
        game.keys("AUDBUA");
        EXPECT_EQ(game.text("MsgText"), message);
        EXPECT_EQ(game.battle().BattleWindowState(), window);
        EXPECT_EQ(game.battle().CommandPos(), 0);
        EXPECT_EQ(game.battle().Mental(), mental);
        EXPECT_EQ(game.played("s_SP_OK") + game.played("s_SP_cursor") + game.played("s_SP_escape"), 0);
    }
}

TEST(Battle, EachLanguageTakesItsOwnArrowsFontSizeAndPictures) {
    const struct {
        std::string language, arrows, unused, status, names;
        int fontSize;
    } cases[] = {
        {"Japanese", "commandArrows", "commandArrows_KO", "status_low_JP", "commands_JP", 48},
        {"English", "commandArrows", "commandArrows_ZH", "status_low_EN", "commands_EN", 48},
        {"Korean", "commandArrows_KO", "commandArrows", "status_low_KO", "commands_KO", 40},
        {"Chinese", "commandArrows_ZH", "commandArrows", "status_low_ZH", "commands_ZH", 48},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Battle game(c.language);
        game.keys("A" + RESIGN_ROUND + RESIGN_ROUND + RESIGN_ROUND + RESIGN_ROUND +
                  "U"); // low look, cursor on resign
        EXPECT_EQ(game.status(), "ui/sp/battle/" + c.status);
        EXPECT_EQ(game.picture("SpBattleUI/battleUI/CommandWinow/commandNames"), "ui/sp/battle/" + c.names);
        EXPECT_EQ(game.component<engine::Text>("CommandText").getFontSize(), c.fontSize);
        EXPECT_TRUE(game.arrowShown(c.arrows, 2));
        EXPECT_FALSE(game.arrowShown(c.unused, 2));
        const engine::GameObject* arrow = game.object(c.arrows).findChild("Arrow3");
        EXPECT_EQ(arrow->getComponent<engine::Image>()->getColor(), LOW);
    }
}

TEST(Battle, EveryLineFitsItsWindowInEveryLanguage) {
    Battle game;
    const engine::Vec2 msgBox = game.object("MsgText").transform().size();
    const engine::Vec2 subBox = game.object("SubCommandText").transform().size();
    const int msgSize = game.component<engine::Text>("MsgText").getFontSize();
    const int subSize = game.component<engine::Text>("SubCommandText").getFontSize();
    for (const std::string language : {"Japanese", "English", "Korean", "Chinese"}) {
        const LangTexts& texts = langTexts(language);
        const BattleTexts& lines = SpecialStageTexts::battleTexts(language);
        std::vector<std::string> messages = {std::string(lines.battleStart),
                                             std::string(lines.attack),
                                             std::string(texts.MSG_WORK1),
                                             std::string(texts.MSG_WORK2),
                                             std::string(texts.MSG_ITEM),
                                             std::string(texts.MSG_ESCAPE),
                                             std::string(texts.BATTLE_LOSE),
                                             SpecialStageTexts::selfDamageMsg(language, 120),
                                             SpecialStageTexts::enemyDamageMsg(language, 120)};
        messages.insert(messages.end(), texts.ESCAPE_BOSS_MSG.begin(), texts.ESCAPE_BOSS_MSG.end());
        messages.insert(messages.end(), texts.ENEMY_MSG.begin(), texts.ENEMY_MSG.end());
        for (const std::string& message : messages) {
            const engine::CanvasSize taken = game.measure("MsgText", message, msgSize, language);
            EXPECT_LE(taken.width, msgBox.x) << language << ": " << message;
            EXPECT_LE(taken.height, msgBox.y) << language << ": " << message;
        }
        for (std::string_view subCommands : {texts.MSG_CMD1, texts.MSG_CMD2}) {
            const engine::CanvasSize taken =
                game.measure("SubCommandText", std::string(subCommands), subSize, language);
            EXPECT_LE(taken.width, subBox.x) << language << ": " << subCommands;
            EXPECT_LE(taken.height, subBox.y) << language << ": " << subCommands;
        }
    }
}

} // namespace

TEST(Battle, TheCompanyActsOutWhatTheMessagesSay) {
    struct Case {
        const char* name;
        std::string keys;
        const char* clip;
        const char* face;
        std::string language = "Japanese";
    };
    const std::string winning = "A" + RESIGN_ROUND + RESIGN_ROUND + RESIGN_ROUND + RESIGN_ROUND;
    const Case cases[] = {
        {"it stands still at the start", "A", "idle", "enemy_company"},
        {"it tears the letter up", "AUAA", "tear", "enemy_company"},
        {"it lunges at its attack", "AUAAA", "lunge", "enemy_company"},
        {"it grins once the mental is low", winning, "lunge", "enemy_company_low"},
        {"it laughs at the defeat", std::string(14, 'A'), "lunge", "enemy_company_no"},
        {"it crumbles at the fifth letter", winning + "UAA", "crumble", "enemy_company_crack2"},
        // what the battle tells it, not the words of the language shown
        {"it tears the letter up in English", "AUAA", "tear", "enemy_company", "English"},
        {"it crumbles in Korean", winning + "UAA", "crumble", "enemy_company_crack2", "Korean"},
        {"it crumbles in Chinese", winning + "UAA", "crumble", "enemy_company_crack2", "Chinese"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Battle game(c.language);
        game.keys(c.keys);
        EXPECT_EQ(game.at("SpBattleUI/battleUI/company").getComponent<engine::AnimationPlayer>()->clipName(),
                  c.clip);
        game.run(1.0);
        EXPECT_EQ(game.picture("SpBattleUI/battleUI/company/body"), std::string("ui/sp/battle/") + c.face);
    }
}
