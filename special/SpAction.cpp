#include "special/SpAction.h"

#include "engine/render/TextLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Typewriter.h"
#include "sound/BgmManager.h"
#include "sound/SEConst.h"
#include "sound/SoundControl.h"
#include "text/Const.h"
#include "text/LangTexts.h"
#include "text/LocalizeUtil.h"

namespace {

// The typewriter shows this many characters a second.
constexpr double TYPING_CHARS_PER_SECOND = 18.0;

void playSE(std::string_view name) {
    if (SoundControl* sound = SoundControl::Instance()) sound->playSE(name);
}

} // namespace

// ---- start-up ----

void SpAction::awake() {
    const TextLang lang = LocalizeUtil::textLang();
    Map_EN->setActive(lang == TextLang::English);
    Map_KO->setActive(lang == TextLang::Korean);
    Map_ZH->setActive(lang == TextLang::Chinese);
    _playerX = startPosX;
    _playerY = startPosY;
    if (!mapManager)
        if (engine::GameObject* object = engine::Engine::current().scenes().find("MapManager"))
            mapManager = engine::ComponentHandle<MapManager>(object->getComponent<MapManager>());
    if (!mapManager) engine::log::error("SpAction: no MapManager in the scene; the player cannot move");
    if (!spBattle) spBattle = engine::ComponentHandle<SPBattle>(gameObject().getComponent<SPBattle>());
    if (!spMenuManager)
        spMenuManager = engine::ComponentHandle<SPMenuManager>(gameObject().getComponent<SPMenuManager>());
    if (spBattle) spBattle->setExit(this);
    BgmManager::Play(std::string(SEConst::BGM_SP));
}

void SpAction::update() {
    if (!isResetting) checkHole();
    if (isMoving) return;
    checkBattle();
    if (isMoving || isResetting) return;
    if (isPushingForward)
        moveUp();
    else if (isPushingBackward)
        moveDown();
    else if (isPushingRight)
        moveRight();
    else if (isPushingLeft)
        moveLeft();
}

// ---- the pad ----

void SpAction::onPushDownForward() {
    isPushingForward = true;
}
void SpAction::onPushUpForward() {
    isPushingForward = false;
}
void SpAction::onPushDownBackward() {
    isPushingBackward = true;
}
void SpAction::onPushUpBackward() {
    isPushingBackward = false;
}
void SpAction::onPushDownRight() {
    isPushingRight = true;
}
void SpAction::onPushUpRight() {
    isPushingRight = false;
}
void SpAction::onPushDownLeft() {
    isPushingLeft = true;
}
void SpAction::onPushUpLeft() {
    isPushingLeft = false;
}

void SpAction::onPushOK() {
    const std::string_view message = personMessage();
    engine::Text* text = msgText->getComponent<engine::Text>();
    if (!message.empty() && text) {
        text->setText(std::string(message));
        msgText->show();
    } else {
        msgText->hide();
    }
    if (msgWindow->activeSelf()) {
        if (msgText->activeSelf() && isTyping())
            completeTyping();
        else {
            msgText->hide();
            msgWindow->hide();
        }
        return;
    }
    if (message.empty()) return;
    playSE(SEConst::s_SP_OK);
    msgWindow->show();
    startTyping();
}

void SpAction::onPushCancel() {
    if (!msgWindow->activeSelf()) return;
    if (msgText->activeSelf() && isTyping()) {
        completeTyping();
        return;
    }
    msgText->hide();
    msgWindow->hide();
}

void SpAction::onPushStart() {
    playSE(SEConst::s_SP_OK);
    menuPanel->show();
    menuKeys->show();
    moveKeys->hide();
    if (spMenuManager) spMenuManager->setStartUpImage();
}

void SpAction::FadeOutEnding() {
    playSE(SEConst::s_SP_OK);
    engine::startSequence(*this, loadEnding());
}

// ---- the battle's two ways out ----

void SpAction::clearEffect() {
    engine::startSequence(*this, clearSequence());
}

void SpAction::FadeOutBattle() {
    engine::startSequence(*this, returnFromBattle());
}

std::optional<std::string> SpAction::checkedField(std::string_view name) const {
    if (name == "PlayerX") return std::to_string(_playerX);
    if (name == "PlayerY") return std::to_string(_playerY);
    if (name == "playerDirect") {
        constexpr std::array<std::string_view, 4> NAMES{"Front", "Back", "Right", "Left"};
        return std::string(NAMES[static_cast<std::size_t>(playerDirect)]);
    }
    return std::nullopt;
}

// ---- cells ----

bool SpAction::isFather() const {
    return cell() == Cell{fatherX + 1, fatherY} && playerDirect == PlayerDirection::Left;
}

bool SpAction::isTeacher() const {
    return cell() == Cell{teacherX + 1, teacherY} && playerDirect == PlayerDirection::Left;
}

bool SpAction::isFriend() const {
    return cell() == Cell{friendX + 1, friendY} && playerDirect == PlayerDirection::Left;
}

bool SpAction::isMother() const {
    // from above, or from her right
    return (cell() == Cell{motherX, motherY - 1} && playerDirect == PlayerDirection::Front) ||
           (cell() == Cell{motherX + 1, motherY} && playerDirect == PlayerDirection::Left);
}

std::string_view SpAction::personMessage() const {
    const LangTexts& texts = langTexts(LocalizeUtil::textLang());
    if (isFather()) return texts.MSG_FATHER;
    if (isTeacher()) return texts.MSG_TEACHER;
    if (isFriend()) return texts.MSG_FRIEND;
    if (isMother()) return texts.MSG_MOTHER;
    return {};
}

// ---- walking ----

void SpAction::checkHole() {
    const int hole = isHole1() ? 1 : isHole2() ? 2 : 0;
    if (hole == 0) return;
    gameOverlap->show();
    isMoving = true;
    isResetting = true;
    engine::startSequence(*this, onIntoHole(hole));
}

void SpAction::checkBattle() {
    if (!isBattle()) return;
    isMoving = true;
    engine::startSequence(*this, onIntoBattle());
}

void SpAction::step(PlayerDirection direction, int dx, int dy) {
    playerDirect = direction;
    const bool floorThere = mapManager && mapManager->isFloor(_playerX + dx, _playerY + dy);
    if (!floorThere || isPersonInTheWay(direction)) {
        playWalk(direction); // turns and treads in place
        return;
    }
    isMoving = true;
    onPushCancel();
    playWalk(direction);
    _playerX += dx;
    _playerY += dy;
    const engine::Vec2 delta{-dx * CELL, dy * CELL};
    for (engine::GameObject* object : worldObjects()) {
        const bool last = object == floor.get();
        engine::tweenLocalPosition(*object, object->transform().localPosition() + delta, STEP_SECONDS,
                                   last ? std::function<void()>([this] { isMoving = false; })
                                        : std::function<void()>(),
                                   engine::Ease::Linear);
    }
}

bool SpAction::isPersonInTheWay(PlayerDirection direction) const {
    switch (direction) {
    case PlayerDirection::Front:
        return cell() == Cell{motherX, motherY - 1};
    case PlayerDirection::Right:
        return cell() == Cell{motherX - 1, motherY};
    case PlayerDirection::Left:
        return cell() == Cell{motherX + 1, motherY} || cell() == Cell{fatherX + 1, fatherY} ||
               cell() == Cell{friendX + 1, friendY} || cell() == Cell{teacherX + 1, teacherY};
    case PlayerDirection::Back:
        break;
    }
    return false;
}

void SpAction::playWalk(PlayerDirection direction) {
    constexpr std::array<const char*, 4> TRIGGERS{"walkdown", "walkup", "walkright", "walkleft"};
    const std::string trigger = TRIGGERS[static_cast<std::size_t>(direction)];
    // held against a wall the figure treads on; a new trigger of the same walk does not restart it
    if (anim->isPlaying() && anim->clipName() == trigger) return;
    anim->play(trigger);
}

void SpAction::jumpWorld(int dx, int dy) {
    const engine::Vec2 delta{-dx * CELL, dy * CELL};
    for (engine::GameObject* object : worldObjects())
        object->transform().setLocalPosition(object->transform().localPosition() + delta);
    _playerX += dx;
    _playerY += dy;
}

std::array<engine::GameObject*, 7> SpAction::worldObjects() const {
    return {mother.get(),      father.get(), friendObject.get(), teacher.get(),
            object_hole.get(), ground.get(), floor.get()};
}

// ---- talking ----

bool SpAction::isTyping() const {
    const auto* typewriter = msgText->getComponent<engine::Typewriter>();
    return typewriter && typewriter->getProgress() < 1.0f;
}

void SpAction::startTyping() {
    auto* typewriter = msgText->getComponent<engine::Typewriter>();
    const auto* text = msgText->getComponent<engine::Text>();
    if (!typewriter || !text) return;
    typing_.cancel();
    typewriter->setProgress(0.0f);
    const double seconds =
        static_cast<double>(engine::utf8CodePointCount(text->getText())) / TYPING_CHARS_PER_SECOND;
    engine::ComponentHandle<engine::Typewriter> typed(typewriter);
    typing_ = engine::tweenValue(*this, 0.0f, 1.0f, seconds, [typed](float progress) {
        if (typed) typed->setProgress(progress);
    });
}

void SpAction::completeTyping() {
    typing_.cancel();
    if (auto* typewriter = msgText->getComponent<engine::Typewriter>()) typewriter->setProgress(1.0f);
}

// ---- timed sequences ----

engine::Sequence SpAction::onIntoHole(int hole) {
    co_await engine::wait(0.3);
    playSE(SEConst::s_SP_hole);
    (hole == 1 ? hole1 : hole2)->show();
    co_await engine::wait(0.2);
    player->hide();
    co_await fadeBlocker(0.0f, 1.0f, 1.0);
    anim->stop();
    if (auto* image = player->getComponent<engine::Image>()) image->setSprite(imgPlayerDefault);
    // both holes land on (36, 18)
    jumpWorld(-13, 4 - hole);
    co_await FadeBackDungeon(2.0);
}

engine::Sequence SpAction::FadeBackDungeon(double seconds) {
    player->show();
    hole1->hide();
    hole2->hide();
    co_await fadeBlocker(1.0f, 0.0f, seconds);
    gameOverlap->hide();
    isMoving = false;
    isResetting = false;
}

engine::Sequence SpAction::onIntoBattle() {
    BgmManager::StopImmediately();
    playSE(SEConst::s_SP_start);
    co_await FadeToBattle();
    battleUI->show();
    moveKeys->hide();
    battleKeys->show();
    if (spBattle) spBattle->onInit();
    BgmManager::Play(std::string(SEConst::BGM_BATTLE));
    co_await fadeBlocker(1.0f, 0.0f, 1.5);
    gameOverlap->hide();
}

engine::Sequence SpAction::FadeToBattle() {
    co_await fadeBlocker(0.0f, 1.0f, 1.0);
}

engine::Sequence SpAction::returnFromBattle() {
    isMoving = true;
    isResetting = true;
    co_await fadeBlocker(0.0f, 1.0f, 1.0);
    jumpWorld(5, 11); // from the battle cell to (36, 18)
    battleUI->hide();
    battleKeys->hide();
    moveKeys->show();
    co_await FadeBackDungeon(2.0);
    BgmManager::Play(std::string(SEConst::BGM_SP));
}

engine::Sequence SpAction::clearSequence() {
    player->transform().setLocalPosition(player->transform().localPosition() + engine::Vec2{0.0f, 192.0f});
    keyRoot->hide();
    battleUI->hide();
    gameOverlap->hide();
    co_await engine::wait(1.0);
    clearPanel->show();
    co_await engine::wait(1.0);
    successImg1->show();
    playSE(SEConst::s_SP_ban);
    co_await engine::wait(1.0);
    successImg2->show();
    playSE(SEConst::s_SP_ban);
    co_await engine::wait(1.0);
    buttonNext->show();
    co_await engine::wait(1.5);
}

engine::Sequence SpAction::loadEnding() {
    co_await fadeBlocker(0.0f, 1.0f, 1.0);
    co_await engine::wait(2.0);
    engine::Engine::current().scenes().loadScene(std::string(Const::SCENE_ENDING));
}

engine::Sequence SpAction::fadeBlocker(float from, float to, double seconds) {
    gameOverlap->show();
    engine::Image* image = gameOverlap->getComponent<engine::Image>();
    engine::ComponentHandle<engine::Image> blocker(image);
    if (image) image->setAlpha(from);
    engine::tweenValue(*this, from, to, seconds, [blocker](float alpha) {
        if (blocker) blocker->setAlpha(alpha);
    });
    co_await engine::wait(seconds);
    if (blocker) blocker->setAlpha(to);
}

ENGINE_REGISTER_COMPONENT(SpAction)
