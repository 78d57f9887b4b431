#include "screens/HowToManager.h"

#include "engine/Engine.h"
#include "screens/MenuCommon.h"
#include "text/Const.h"
#include "text/LangTexts.h"

void HowToManager::describe(engine::TypeBuilder<HowToManager>& t) {
    t.field("finger", &HowToManager::finger)
        .field("key", &HowToManager::key)
        .field("item", &HowToManager::item)
        .field("fingerTarget1", &HowToManager::fingerTarget1)
        .field("fingerTarget2", &HowToManager::fingerTarget2)
        .field("tapMark", &HowToManager::tapMark)
        .field("bg1", &HowToManager::bg1)
        .field("bg2", &HowToManager::bg2)
        .field("bg3", &HowToManager::bg3)
        .field("background", &HowToManager::background)
        .field("btnNext", &HowToManager::btnNext)
        .field("btnFirstImage", &HowToManager::btnFirstImage)
        .field("btnFinishImage", &HowToManager::btnFinishImage)
        .field("btnFirstLabel", &HowToManager::btnFirstLabel)
        .field("btnFinishLabel", &HowToManager::btnFinishLabel)
        .field("howtoText", &HowToManager::howtoText);
    t.handler("onTapNext", &HowToManager::onTapNext);
}

// ---- showing and hiding ----

void HowToManager::onEnable() {
    setBackground(bg1);
    setLessonText(false);
    onStartAnimTap();
}

void HowToManager::onDisable() {
    // the finger and the item must not go on moving, nor the door open, on a lesson that has
    // started again
    engine::TweenManager& tweens = engine::Engine::current().tweens();
    tweens.cancelAll(gameObject().lifetime());
    for (const engine::ObjectHandle* moving : {&finger, &item})
        if (*moving) tweens.cancelAll((*moving)->lifetime());
    finishing_.stop();
    resetItems();
}

void HowToManager::onBackKey(engine::InputSystem&) {
    playButtonSE();
    gameObject().hide();
}

// ---- page 1 ----

void HowToManager::onStartAnimTap() {
    if (item) oldItemPos = item->transform().position();
    // The wait is a tween as well, so that next, which cancels every tween, also stops a tap to come.
    engine::tweenValue(*this, 0.0f, 1.0f, TAP_DELAY, {}, [this] {
        if (!finger) return;
        engine::tweenRotation(*finger.get(), TAP_ANGLE, TAP_DURATION, [this] {
            if (key) key->hide();
            if (item) item->show();
            if (fingerTarget1) fingerTarget1->hide();
            if (tapMark) tapMark->show();
            if (finger) engine::tweenRotation(*finger.get(), 0.0f, TAP_DURATION);
        });
    });
}

// ---- next ----

void HowToManager::onTapNext() {
    playButtonSE();
    engine::startSequence(*this, onNextProcess());
}

engine::Sequence HowToManager::onNextProcess() {
    // every tween of the scene stops where it is, the stage's own included
    engine::Engine::current().tweens().cancelAll();
    co_await engine::endOfFrame();

    if (isFinishButton) {
        gameObject().hide();
        resetItems();
        co_return;
    }

    isFinishButton = true;
    if (key) key->hide();
    if (tapMark) tapMark->hide();
    if (finger) {
        finger->hide();
        finger->transform().setLocalRotation(0.0f);
    }
    setBackground(bg2);
    setLessonText(true);
    if (item) item->show();
    if (fingerTarget1) fingerTarget1->show();
    setNextFace(true);
    engine::tweenValue(*this, 0.0f, 1.0f, MOVE_DELAY, {}, [this] {
        if (!item || !fingerTarget2) return;
        engine::tweenPosition(*item.get(), fingerTarget2->transform().position(), MOVE_DURATION,
                              [this] { finishing_ = engine::startSequence(*this, finishAnim()); });
    });
}

engine::Sequence HowToManager::finishAnim() {
    co_await engine::wait(FINISH_DELAY);
    if (item) item->hide();
    setBackground(bg3);
}

void HowToManager::resetItems() {
    setBackground(bg1);
    setLessonText(false);
    if (finger) finger->show();
    if (key) key->show();
    if (tapMark) tapMark->hide();
    if (item) {
        item->transform().setPosition(oldItemPos);
        item->hide();
    }
    setNextFace(false);
    isFinishButton = false;
}

// ---- pictures and texts ----

void HowToManager::setBackground(const engine::Sprite& picture) {
    engine::Image* image = background ? background.get() : gameObject().getComponent<engine::Image>();
    if (image) image->setSprite(picture);
}

void HowToManager::setLessonText(bool secondPage) {
    if (!howtoText) return;
    const TextLang lang = LocalizeUtil::textLang();
    howtoText->setText(std::string(secondPage ? pickByLang(lang, Const::howtoMsg2_JP, Const::howtoMsg2_EN,
                                                           Const::howtoMsg2_KO, Const::howtoMsg2_ZH)
                                              : pickByLang(lang, Const::howtoMsg1_JP, Const::howtoMsg1_EN,
                                                           Const::howtoMsg1_KO, Const::howtoMsg1_ZH)));
    setLocalizedFont(*howtoText.get(), &LocalizeUtil::getHowToFont);
}

void HowToManager::setNextFace(bool finish) {
    if (!btnNext) return;
    if (auto* face = btnNext->getComponent<engine::Image>())
        face->setSprite(finish ? btnFinishImage : btnFirstImage);
    if (btnFirstLabel) btnFirstLabel->setActive(!finish);
    if (btnFinishLabel) btnFinishLabel->setActive(finish);
}

ENGINE_REGISTER_COMPONENT(HowToManager)
