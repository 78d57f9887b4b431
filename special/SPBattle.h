// The turn battle against the company at the end of the dungeon: a message window, a command window
// and a sub-command window driven by the pad, a queue of messages each carrying what it tells, the
// company's fixed attacks between the player's actions, and the windows' look by mental level. The
// only way out alive is the letter of resignation, handed in five times.
#pragma once

#include "engine/scene/TypeRegistry.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "special/BattleExit.h"
#include "special/BattleMsgKind.h"

#include <initializer_list>
#include <optional>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

class CompanyFigure;

class SPBattle : public engine::Component {
    ENGINE_COMPONENT(SPBattle)
public:
    enum class BattleWindow { MSG = 0, COMMAND = 1, SUBCOMMAND = 2 };

    // command cursor positions
    static constexpr int COMMAND_WORK = 0;
    static constexpr int COMMAND_DRINK = 1;
    static constexpr int COMMAND_RESIGN = 2;
    static constexpr int COMMAND_COUNT = 3;
    // sub-command cursor positions under work
    static constexpr int SUB_OVERTIME = 0;
    static constexpr int SUB_DAY_OFF = 1;
    static constexpr int SUB_COMMAND_COUNT = 2;

    static constexpr int MENTAL_START = 230;
    // below this the windows take the low look; at 0 or less the battle is lost
    static constexpr int MENTAL_LOW = 100;
    static constexpr int RESIGNATIONS_TO_WIN = 5;
    // what the player's own commands cost
    static constexpr int DMG_OVERTIME = 100;
    static constexpr int DMG_DAY_OFF = 110;
    static constexpr int DMG_DRINK = 120;

    // windows and their texts
    ENGINE_FIELD(engine::ObjectHandle, MsgWindow);
    ENGINE_FIELD(engine::ObjectHandle, CommandWinow);
    ENGINE_FIELD(engine::ObjectHandle, SubCommandWindow);
    ENGINE_FIELD(engine::Text*, MsgText);
    ENGINE_FIELD(engine::Text*, CommandText);
    ENGINE_FIELD(engine::Text*, SubCommandText);
    ENGINE_FIELD(engine::Text*, MentalText);
    // the command names, a picture per language, tinted with the look's colour like the texts
    ENGINE_FIELD(engine::Image*, imgCommandNames);
    ENGINE_FIELD(engine::Sprite, commandNames);
    ENGINE_FIELD(engine::Sprite, commandNames_EN);
    ENGINE_FIELD(engine::Sprite, commandNames_KO);
    ENGINE_FIELD(engine::Sprite, commandNames_ZH);

    // cursor arrows, one per line, in the three layouts: Japanese and English, Chinese, Korean
    ENGINE_FIELD(std::vector<engine::ObjectHandle>, commandArrows);
    ENGINE_FIELD(std::vector<engine::ObjectHandle>, subCommandArrows);
    ENGINE_FIELD(std::vector<engine::ObjectHandle>, commandArrows_ZH);
    ENGINE_FIELD(std::vector<engine::ObjectHandle>, subCommandArrows_ZH);
    ENGINE_FIELD(std::vector<engine::ObjectHandle>, commandArrows_KO);
    ENGINE_FIELD(std::vector<engine::ObjectHandle>, subCommandArrows_KO);

    // the frames, and their pictures in the three looks
    ENGINE_FIELD(engine::Image*, imgStatus);
    ENGINE_FIELD(engine::Image*, imgMsg);
    ENGINE_FIELD(engine::Image*, imgCommand);
    ENGINE_FIELD(engine::Image*, imgSubCommand);
    ENGINE_FIELD(engine::Sprite, fullMentalStatus);
    ENGINE_FIELD(engine::Sprite, fullMentalStatus_EN);
    ENGINE_FIELD(engine::Sprite, fullMentalStatus_KO);
    ENGINE_FIELD(engine::Sprite, fullMentalStatus_ZH);
    ENGINE_FIELD(engine::Sprite, lowMentalStatus);
    ENGINE_FIELD(engine::Sprite, lowMentalStatus_EN);
    ENGINE_FIELD(engine::Sprite, lowMentalStatus_KO);
    ENGINE_FIELD(engine::Sprite, lowMentalStatus_ZH);
    ENGINE_FIELD(engine::Sprite, noMentalStatus);
    ENGINE_FIELD(engine::Sprite, noMentalStatus_EN);
    ENGINE_FIELD(engine::Sprite, noMentalStatus_KO);
    ENGINE_FIELD(engine::Sprite, noMentalStatus_ZH);
    ENGINE_FIELD(engine::Sprite, fullwMentalMsg);
    ENGINE_FIELD(engine::Sprite, lowMentalMsg);
    ENGINE_FIELD(engine::Sprite, noMentalMsg);
    ENGINE_FIELD(engine::Sprite, fullMentalCom1);
    ENGINE_FIELD(engine::Sprite, fullMentalCom2);
    ENGINE_FIELD(engine::Sprite, lowMentalCom1);
    ENGINE_FIELD(engine::Sprite, lowMentalCom2);

    // the blocker over the battle once it is lost, and the battle's root
    ENGINE_FIELD(engine::ObjectHandle, gameoverlap);
    ENGINE_FIELD(engine::ObjectHandle, battleUI);

    // The dungeon, told when the battle ends; set before the first fight.
    void setExit(BattleExit* exit) { battleExit = exit; }

    // Resets everything for a new battle; the dungeon calls it on entering the battle.
    ENGINE_HANDLER(onInit);
    // the pad, taken only while a fight runs: from onInit until the victory or the defeat begins
    ENGINE_HANDLER(onPushOK);
    ENGINE_HANDLER(onPushCancel);
    ENGINE_HANDLER(onPushKeyUp);
    ENGINE_HANDLER(onPushKeyDown);

    // state, as the playscripts and tests read it
    int CommandPos() const { return _commandPos; }
    int SubCommandPos() const { return _subCommandPos; }
    int Mental() const { return _mental; }
    int BattleTurn() const { return _turn; }
    int EscapeCount() const { return _escapeCount; }
    BattleWindow BattleWindowState() const { return _battleWindowState; }
    bool IsEnemyTurn() const { return isEnemyTurn; }
    bool IsMsgWait() const { return isMsgWait; }
    bool IsLost() const { return isLost; }
    // For playscripts: EscapeCount, CommandPos, SubCommandPos and BattleWindowState (MSG, COMMAND,
    // SUBCOMMAND), which no label shows as such.
    std::optional<std::string> checkedField(std::string_view name) const override;

private:
    // cursors wrap around: one past the last line is the first, one before the first the last
    void setCommandPos(int pos);
    void setSubCommandPos(int pos);
    // shows the value, applies the look, and loses the battle at 0 or less
    void setMental(int mental);

    // the looks
    void showFullMentalImage();
    void showLowMentalImage();
    void showNoMentalImage();
    // a null command frame is left as it is
    void applyLook(const engine::Sprite& status, const engine::Sprite& msg, const engine::Sprite* command,
                   const engine::Sprite* subCommand, engine::Color color);
    void applyColor(engine::Color color);

    // input
    // A lost battle, a refresh still running or the company's turn take confirm and cancel first.
    bool takenBeforeThePlayersTurn();
    void moveCursor(int step);
    void doCommand();
    void doSubCommand(BattleWindow shown, bool isCancel);
    void setEscapeMsg();
    void doEnemyTurn();
    void changeTurn() { isEnemyTurn = !isEnemyTurn; }
    void queueMsg(std::string msg, BattleMsgKind kind, int damage = 0);
    // the next queued message, its damage applied; empty when none is queued
    std::string getQueueMsg();
    // the company's figure in the battle's root, which acts out what the messages say
    CompanyFigure* companyFigure() const;

    // the windows after every input
    void RefreshAllWindows();
    void showWindows(bool msg, bool command, bool subCommand);
    void refreshCursor();
    const std::vector<engine::ObjectHandle>& currentCommandArrows() const;
    const std::vector<engine::ObjectHandle>& currentSubCommandArrows() const;
    engine::Sequence RefreshMsgWindow();
    engine::Sequence RefreshEnemyMsgWindow();

    // the two ends
    void onLostBattle();
    engine::Sequence onLoseBattle();
    engine::Sequence victory();

    void playSE(std::string_view name);

    BattleExit* battleExit = nullptr;

    // state
    int _commandPos = 0;
    int _subCommandPos = 0;
    int _mental = MENTAL_START;
    int _turn = 0;
    int PrevTurnCount = 0;
    int _escapeCount = 0;
    BattleWindow _battleWindowState = BattleWindow::MSG;
    bool isEnemyTurn = false;
    bool isMsgWait = false;
    bool isLost = false;
    // from onInit until the victory or the defeat begins; each end runs once, however often the pad
    // is pressed while it plays
    bool isFighting = false;

    struct QueuedMsg {
        std::string text;
        BattleMsgKind kind = BattleMsgKind::Line;
        int damage = 0; // mental it costs, for a Damage message
    };
    std::queue<QueuedMsg> msgQueue;
};
