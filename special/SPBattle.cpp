#include "special/SPBattle.h"

#include "core/ItemManager.h"
#include "engine/Engine.h"
#include "sound/BgmManager.h"
#include "sound/SEConst.h"
#include "sound/SoundControl.h"
#include "special/CompanyFigure.h"
#include "text/LangTexts.h"
#include "text/LocalizeUtil.h"
#include "text/SpecialStageTexts.h"

#include <algorithm>
#include <array>

namespace {

// a window refresh takes no confirm for this long, so one press shows one message
constexpr double MSG_WAIT = 0.2;
constexpr float ACTION_SE_DELAY = 0.1f;
constexpr double VICTORY_WAIT = 2.0;
constexpr double VICTORY_CLEAR_WAIT = 1.0;
constexpr double LOSE_WAIT = 2.0;

// the texts' and arrows' colour in the three looks
constexpr engine::Color FULL_MENTAL_COLOR = engine::WHITE;
constexpr engine::Color LOW_MENTAL_COLOR{201 / 255.0f, 135 / 255.0f, 101 / 255.0f, 1.0f};
constexpr engine::Color NO_MENTAL_COLOR{1.0f, 96 / 255.0f, 64 / 255.0f, 1.0f};

int wrap(int pos, int count) {
    return ((pos % count) + count) % count;
}

TextLang lang() {
    return LocalizeUtil::textLang();
}

const LangTexts& texts() {
    return langTexts(lang());
}

std::string battleStartText() {
    return std::string(SpecialStageTexts::battleTexts(LocalizeUtil::getLang()).battleStart);
}

const engine::Sprite& byLang(const engine::Sprite& ja, const engine::Sprite& en, const engine::Sprite& ko,
                             const engine::Sprite& zh) {
    return pickByLang(lang(), ja, en, ko, zh);
}

void setShown(const engine::ObjectHandle& object, bool shown) {
    if (object) object->setActive(shown);
}

// shows only the arrow at `pos` of a set, or none for -1
void showOnly(const std::vector<engine::ObjectHandle>& arrows, int pos) {
    for (size_t i = 0; i < arrows.size(); ++i)
        setShown(arrows[i], static_cast<int>(i) == pos);
}

void tint(const std::vector<engine::ObjectHandle>& arrows, engine::Color color) {
    for (const engine::ObjectHandle& arrow : arrows)
        if (arrow)
            if (auto* image = arrow->getComponent<engine::Image>()) image->setColor(color);
}

} // namespace

// ---- start of a battle ----

void SPBattle::onInit() {
    isLost = false;
    isFighting = true;
    isMsgWait = false;
    _commandPos = 0;
    _subCommandPos = 0;
    _turn = 0;
    PrevTurnCount = 0;
    isEnemyTurn = false;
    _escapeCount = 0;
    showFullMentalImage();
    msgQueue = {};
    setMental(MENTAL_START);
    MsgText->setText(battleStartText());
    imgCommandNames->setSprite(byLang(commandNames, commandNames_EN, commandNames_KO, commandNames_ZH));
    // a lost battle left its blocker and arrows up; the next one starts clear
    setShown(gameoverlap, false);
    for (const auto* arrows : {&commandArrows, &subCommandArrows, &commandArrows_ZH, &subCommandArrows_ZH,
                               &commandArrows_KO, &subCommandArrows_KO})
        showOnly(*arrows, -1);
    _battleWindowState = BattleWindow::MSG;
    showWindows(true, false, false);
    setShown(battleUI, true); // a fight is never fought unseen
    if (CompanyFigure* figure = companyFigure()) figure->reset();
}

// ---- the pad ----

bool SPBattle::takenBeforeThePlayersTurn() {
    if (isLost) {
        onLostBattle();
        return true;
    }
    if (isMsgWait) return true;
    if (!isEnemyTurn) return false;
    doEnemyTurn();
    RefreshAllWindows();
    return true;
}

void SPBattle::onPushOK() {
    if (!isFighting || takenBeforeThePlayersTurn()) return;
    playSE(SEConst::s_SP_OK);
    const BattleWindow shown = _battleWindowState;
    switch (shown) {
    case BattleWindow::SUBCOMMAND:
        _battleWindowState = BattleWindow::MSG;
        break;
    case BattleWindow::COMMAND:
        _battleWindowState = _commandPos == COMMAND_RESIGN ? BattleWindow::MSG : BattleWindow::SUBCOMMAND;
        break;
    case BattleWindow::MSG:
        _battleWindowState = msgQueue.empty() ? BattleWindow::COMMAND : BattleWindow::MSG;
        break;
    }
    if (shown != BattleWindow::MSG) doCommand();
    doSubCommand(shown, false);
    RefreshAllWindows();
}

void SPBattle::onPushCancel() {
    if (!isFighting || takenBeforeThePlayersTurn()) return;
    const BattleWindow shown = _battleWindowState;
    if (shown == BattleWindow::SUBCOMMAND)
        _battleWindowState = BattleWindow::COMMAND;
    else if (shown == BattleWindow::MSG)
        _battleWindowState = msgQueue.empty() ? BattleWindow::COMMAND : BattleWindow::MSG;
    if (shown != BattleWindow::MSG) doCommand();
    doSubCommand(shown, true);
    RefreshAllWindows();
}

void SPBattle::onPushKeyUp() {
    moveCursor(-1);
}

void SPBattle::onPushKeyDown() {
    moveCursor(+1);
}

void SPBattle::moveCursor(int step) {
    if (!isFighting) return;
    if (_battleWindowState == BattleWindow::COMMAND)
        setCommandPos(_commandPos + step);
    else if (_battleWindowState == BattleWindow::SUBCOMMAND && _commandPos == COMMAND_WORK)
        setSubCommandPos(_subCommandPos + step);
    else
        return; // a message shows, or the drink's single line
    playSE(SEConst::s_SP_cursor);
    RefreshAllWindows();
}

// ---- state ----

std::optional<std::string> SPBattle::checkedField(std::string_view name) const {
    if (name == "EscapeCount") return std::to_string(_escapeCount);
    if (name == "CommandPos") return std::to_string(_commandPos);
    if (name == "SubCommandPos") return std::to_string(_subCommandPos);
    if (name == "BattleWindowState") {
        constexpr std::array<std::string_view, 3> NAMES{"MSG", "COMMAND", "SUBCOMMAND"};
        return std::string(NAMES[static_cast<std::size_t>(_battleWindowState)]);
    }
    return std::nullopt;
}

void SPBattle::setCommandPos(int pos) {
    _commandPos = wrap(pos, COMMAND_COUNT);
}

void SPBattle::setSubCommandPos(int pos) {
    _subCommandPos = wrap(pos, SUB_COMMAND_COUNT);
}

void SPBattle::setMental(int mental) {
    _mental = mental;
    MentalText->setText(std::to_string(mental));
    if (mental >= MENTAL_LOW) return;
    if (mental >= 1) {
        showLowMentalImage();
    } else {
        showNoMentalImage();
        isLost = true;
    }
}

// ---- the looks ----

void SPBattle::showFullMentalImage() {
    applyLook(byLang(fullMentalStatus, fullMentalStatus_EN, fullMentalStatus_KO, fullMentalStatus_ZH),
              fullwMentalMsg, &fullMentalCom1, &fullMentalCom2, FULL_MENTAL_COLOR);
}

void SPBattle::showLowMentalImage() {
    applyLook(byLang(lowMentalStatus, lowMentalStatus_EN, lowMentalStatus_KO, lowMentalStatus_ZH),
              lowMentalMsg, &lowMentalCom1, &lowMentalCom2, LOW_MENTAL_COLOR);
}

void SPBattle::showNoMentalImage() {
    // the command frames keep the low look: they no longer show once the battle is lost
    applyLook(byLang(noMentalStatus, noMentalStatus_EN, noMentalStatus_KO, noMentalStatus_ZH), noMentalMsg,
              nullptr, nullptr, NO_MENTAL_COLOR);
}

void SPBattle::applyLook(const engine::Sprite& status, const engine::Sprite& msg,
                         const engine::Sprite* command, const engine::Sprite* subCommand,
                         engine::Color color) {
    imgStatus->setSprite(status);
    imgMsg->setSprite(msg);
    if (command) imgCommand->setSprite(*command);
    if (subCommand) imgSubCommand->setSprite(*subCommand);
    applyColor(color);
}

void SPBattle::applyColor(engine::Color color) {
    for (engine::Graphic* graphic : std::initializer_list<engine::Graphic*>{MentalText, MsgText, CommandText,
                                                                            SubCommandText, imgCommandNames})
        graphic->setColor(color);
    tint(currentCommandArrows(), color);
    tint(currentSubCommandArrows(), color);
}

// ---- the player's actions ----

void SPBattle::doCommand() {
    SubCommandText->setText(std::string(_commandPos == COMMAND_DRINK ? texts().MSG_CMD2 : texts().MSG_CMD1));
}

void SPBattle::doSubCommand(BattleWindow shown, bool isCancel) {
    if (isCancel) {
        if (shown == BattleWindow::SUBCOMMAND ||
            (shown == BattleWindow::COMMAND && _commandPos == COMMAND_RESIGN)) {
            setCommandPos(0);
            setSubCommandPos(0);
        }
        return;
    }
    const std::string language = LocalizeUtil::getLang();
    if (shown == BattleWindow::SUBCOMMAND && _commandPos == COMMAND_DRINK) {
        queueMsg(std::string(texts().MSG_ITEM), BattleMsgKind::Line);
        queueMsg(SpecialStageTexts::selfDamageMsg(language, DMG_DRINK), BattleMsgKind::Damage, DMG_DRINK);
    } else if (shown == BattleWindow::SUBCOMMAND && _commandPos == COMMAND_WORK) {
        const bool overtime = _subCommandPos == SUB_OVERTIME;
        const int damage = overtime ? DMG_OVERTIME : DMG_DAY_OFF;
        queueMsg(std::string(overtime ? texts().MSG_WORK1 : texts().MSG_WORK2), BattleMsgKind::Line);
        queueMsg(SpecialStageTexts::selfDamageMsg(language, damage), BattleMsgKind::Damage, damage);
    } else if (shown == BattleWindow::COMMAND && _commandPos == COMMAND_RESIGN) {
        setEscapeMsg();
    } else {
        return; // work or drink chosen: its sub-command window opens
    }
    engine::startSequence(*this,
                          SoundControl::playDelayedSE(std::string(SEConst::s_SP_escape), ACTION_SE_DELAY));
    ++_turn;
    setCommandPos(0);
    setSubCommandPos(0);
}

void SPBattle::setEscapeMsg() {
    queueMsg(std::string(texts().MSG_ESCAPE), BattleMsgKind::Line);
    // the battle is won before a sixth letter could be asked for; the last line answers any extra
    const auto& refusals = texts().ESCAPE_BOSS_MSG;
    const size_t line = std::min(static_cast<size_t>(_escapeCount), refusals.size() - 1);
    queueMsg(std::string(refusals[line]),
             line + 1 == refusals.size() ? BattleMsgKind::LetterTaken : BattleMsgKind::LetterTorn);
    ++_escapeCount;
}

// ---- the company's turn ----

void SPBattle::doEnemyTurn() {
    if (PrevTurnCount == _turn) return;
    // the company has a line and a damage for each of its turns; it never gets past the last
    const auto& lines = texts().ENEMY_MSG;
    const size_t turn = std::min(static_cast<size_t>(_turn - 1), lines.size() - 1);
    const int damage = texts().ENEMY_DMG[turn];
    queueMsg(std::string(SpecialStageTexts::battleTexts(LocalizeUtil::getLang()).attack),
             BattleMsgKind::Attack);
    queueMsg(std::string(lines[turn]), BattleMsgKind::Line);
    queueMsg(SpecialStageTexts::enemyDamageMsg(LocalizeUtil::getLang(), damage), BattleMsgKind::Damage,
             damage);
    PrevTurnCount = _turn;
}

// ---- the queue ----

void SPBattle::queueMsg(std::string msg, BattleMsgKind kind, int damage) {
    msgQueue.push({std::move(msg), kind, damage});
}

std::string SPBattle::getQueueMsg() {
    if (msgQueue.empty()) return {};
    QueuedMsg msg = std::move(msgQueue.front());
    msgQueue.pop();
    if (msg.kind == BattleMsgKind::Damage) {
        playSE(SEConst::s_SP_damage);
        setMental(_mental - msg.damage);
    } else if (msg.kind == BattleMsgKind::Attack) {
        playSE(SEConst::s_SP_escape);
    }
    if (CompanyFigure* figure = companyFigure()) figure->react(msg.kind, _mental);
    return std::move(msg.text);
}

CompanyFigure* SPBattle::companyFigure() const {
    return battleUI ? battleUI->getComponentInChildren<CompanyFigure>(true) : nullptr;
}

// ---- the windows ----

void SPBattle::RefreshAllWindows() {
    isMsgWait = true;
    CommandText->setFontSize(LocalizeUtil::getBattleCommandFontSize());
    if (isEnemyTurn) {
        engine::startSequence(*this, RefreshEnemyMsgWindow());
        return;
    }
    engine::startSequence(*this, RefreshMsgWindow());
    refreshCursor();
}

void SPBattle::showWindows(bool msg, bool command, bool subCommand) {
    setShown(MsgWindow, msg);
    setShown(CommandWinow, command);
    setShown(SubCommandWindow, subCommand);
}

engine::Sequence SPBattle::RefreshMsgWindow() {
    switch (_battleWindowState) {
    case BattleWindow::SUBCOMMAND:
        showWindows(false, true, true);
        SubCommandText->gameObject().show();
        break;
    case BattleWindow::COMMAND:
        showWindows(false, true, false);
        break;
    case BattleWindow::MSG:
        showWindows(true, false, false);
        MsgText->setText(getQueueMsg());
        if (msgQueue.empty()) {
            if (_escapeCount >= RESIGNATIONS_TO_WIN) {
                isFighting = false; // no input is taken any more
                playSE(SEConst::s_SP_cl);
                co_await victory();
                co_return;
            }
            changeTurn();
        }
        break;
    }
    co_await engine::wait(MSG_WAIT);
    isMsgWait = false;
}

engine::Sequence SPBattle::RefreshEnemyMsgWindow() {
    showWindows(true, false, false);
    MsgText->setText(getQueueMsg());
    if (msgQueue.empty()) changeTurn();
    co_await engine::wait(MSG_WAIT);
    isMsgWait = false;
}

void SPBattle::refreshCursor() {
    if (_battleWindowState == BattleWindow::COMMAND) {
        showOnly(currentCommandArrows(), _commandPos);
    } else if (_battleWindowState == BattleWindow::SUBCOMMAND) {
        showOnly(currentCommandArrows(), -1);
        showOnly(currentSubCommandArrows(), _subCommandPos);
    }
}

const std::vector<engine::ObjectHandle>& SPBattle::currentCommandArrows() const {
    return pickByLang(lang(), commandArrows, commandArrows, commandArrows_KO, commandArrows_ZH);
}

const std::vector<engine::ObjectHandle>& SPBattle::currentSubCommandArrows() const {
    return pickByLang(lang(), subCommandArrows, subCommandArrows, subCommandArrows_KO, subCommandArrows_ZH);
}

// ---- the ends ----

void SPBattle::onLostBattle() {
    isFighting = false;
    queueMsg(std::string(texts().BATTLE_LOSE), BattleMsgKind::Line);
    RefreshAllWindows();
    engine::startSequence(*this, onLoseBattle());
}

engine::Sequence SPBattle::onLoseBattle() {
    setShown(gameoverlap, true);
    co_await engine::wait(LOSE_WAIT);
    BgmManager::StopImmediately();
    if (battleExit) battleExit->FadeOutBattle();
}

engine::Sequence SPBattle::victory() {
    co_await engine::wait(VICTORY_WAIT);
    ItemManager::getItemNonPop(texts().POP_ITEM_SP_TAISYOKU);
    BgmManager::StopImmediately();
    co_await engine::wait(VICTORY_CLEAR_WAIT);
    if (battleExit) battleExit->clearEffect();
}

void SPBattle::playSE(std::string_view name) {
    if (auto* sound = SoundControl::Instance()) sound->playSE(name);
}

ENGINE_REGISTER_COMPONENT(SPBattle)
