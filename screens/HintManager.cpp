#include "screens/HintManager.h"

#include "ads/AdManager.h"
#include "core/StageManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/MenuCommon.h"
#include "text/Const.h"
#include "text/HintTexts.h"
#include "text/LangTexts.h"

#include <array>

namespace {

// The play logs of hints 1, 2 and 3; other hint numbers send none.
constexpr std::array<int, 3> HINT_PLAY_LOGS = {AdManager::PLAY_HINT01, AdManager::PLAY_HINT02,
                                               AdManager::PLAY_HINT03};
// The special stage's hint number, as its menu asks for it.
constexpr int SP_HINT_NO = 0;
// The panel has buttons for at most this many hints.
constexpr int MAX_HINTS = 3;

engine::KeyValueStore& store() {
    return engine::Engine::current().store();
}

// An element of scene data, or null when the scene lists fewer.
template <class T> const T* at(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

// The special-stage menu lives in another folder that this one does not build on, so its refresh
// is called by its registered name, like a button would.
void refreshSpHintBtn() {
    engine::GameObject* manager = engine::Engine::current().scenes().find("Manager");
    const engine::TypeInfo* type = engine::typeRegistry().find("SPMenuManager");
    engine::Component* menu = manager ? manager->getComponentByTypeName("SPMenuManager") : nullptr;
    if (!type || !menu) return;
    if (const auto handler = type->handlers.find("refreshSpHintBtn"); handler != type->handlers.end())
        handler->second.call(*menu, engine::Json());
}

} // namespace

void HintManager::describe(engine::TypeBuilder<HintManager>& t) {
    t.field("btnHints", &HintManager::btnHints)
        .field("hintOnImages", &HintManager::hintOnImages)
        .field("hintOnImages_en", &HintManager::hintOnImages_en)
        .field("hintOnImages_ko", &HintManager::hintOnImages_ko)
        .field("hintOnImages_zh", &HintManager::hintOnImages_zh)
        .field("hintOffImages", &HintManager::hintOffImages)
        .field("hintOffImages_en", &HintManager::hintOffImages_en)
        .field("hintOffImages_ko", &HintManager::hintOffImages_ko)
        .field("hintOffImages_zh", &HintManager::hintOffImages_zh)
        .field("hintTexts", &HintManager::hintTexts)
        .field("hintPanel", &HintManager::hintPanel)
        .field("btnHintClose", &HintManager::btnHintClose);
    t.handler("showHintMovie", &HintManager::showHintMovie)
        .handler("showSPHintMovie", &HintManager::showSPHintMovie)
        .handler("RefresHint", &HintManager::RefresHint)
        .handler("onCloseHint", &HintManager::onCloseHint);
}

// ---- the unlock record ----

std::string HintManager::getKeyString(int stage, int hintNo) {
    return std::string(Const::KEY_HINT_SHOWED_STAGE) + std::to_string(stage) + "_" + std::to_string(hintNo);
}

bool HintManager::isShowedHint(int stage, int hintNo) {
    return store().getInt(getKeyString(stage, hintNo), 0) != 0;
}

bool HintManager::isShowedHintSp() {
    return store().getInt(Const::KEY_HINT_SHOWED_SP, 0) != 0;
}

void HintManager::setViewedHintSp() {
    store().setInt(Const::KEY_HINT_SHOWED_SP, 1);
}

// ---- texts ----

int HintManager::getHintCount() {
    return HintTexts::hintCount(StageManager::StageNumber());
}

std::string HintManager::getHintMsg(int stage, int hintNo) {
    return std::string(langTexts(LocalizeUtil::textLang()).HintDic[HintTexts::hintKey(stage, hintNo)]);
}

// ---- start-up and showing ----

void HintManager::awake() {
    if (!btnHintClose) return;
    if (auto* button = btnHintClose->getComponent<engine::Button>())
        button->addTapAction("HintManager.onCloseHint", [this] { onCloseHint(); });
}

void HintManager::onEnable() {
    RefresHint();
}

// ---- the buttons ----

void HintManager::showHintMovie(int hintNo) {
    const int stage = StageManager::StageNumber();
    if (isShowedHint(stage, hintNo)) return;
    playButtonSE();
    if (AdManager* ads = AdManager::Instance()) ads->playRewardMovie(stage, hintNo);
}

void HintManager::showSPHintMovie() {
    if (isShowedHintSp()) return;
    playButtonSE();
    if (AdManager* ads = AdManager::Instance()) ads->playRewardMovie(Const::STAGE_SP, SP_HINT_NO);
}

void HintManager::setViewedHint(int stage, int hintNo) {
    if (hintNo >= 1 && hintNo <= static_cast<int>(HINT_PLAY_LOGS.size()))
        if (AdManager* ads = AdManager::Instance())
            ads->SendPlayLog(HINT_PLAY_LOGS[static_cast<size_t>(hintNo - 1)]);
    if (stage == Const::STAGE_SP) {
        setViewedHintSp();
        refreshSpHintBtn();
        return;
    }
    store().setInt(getKeyString(stage, hintNo), 1);
    RefresHint();
}

void HintManager::RefresHint() {
    const int stage = StageManager::StageNumber();
    const int count = getHintCount();
    int showed = 0;
    if (stage != Const::STAGE_SP && count >= 1) {
        for (int i = 0; i < count; ++i) {
            const bool open = isShowedHint(stage, i + 1);
            const engine::ObjectHandle* button = at(btnHints, i);
            const engine::Sprite* face = at(open ? onImages() : offImages(), i);
            if (button && *button && face)
                if (auto* image = (*button)->getComponent<engine::Image>()) image->setSprite(*face);
            // a locked face carries its own words; only an open one shows the hint
            if (const auto* label = at(hintTexts, i); label && label->get())
                (*label)->setText(open ? getHintMsg(stage, i + 1) : std::string());
            if (open) ++showed;
        }
    }
    showHintBtns(showed);
}

void HintManager::showHintBtns(int showedHint) {
    if (StageManager::StageNumber() == Const::STAGE_SP) return;
    const int count = getHintCount();
    for (int i = 0; i < MAX_HINTS; ++i) {
        // hint i + 1 shows once the hint before it is open, while the stage has that many
        if (i > 0 && (showedHint < i || count < i + 1)) break;
        const engine::ObjectHandle* button = at(btnHints, i);
        if (!button || !*button) continue;
        (*button)->show();
        if (auto* label = (*button)->getComponentInChildren<engine::Text>(true)) {
            setLocalizedFont(*label, &LocalizeUtil::getHintFont);
            label->setFontSize(LocalizeUtil::getHintFontSize());
        }
    }
}

void HintManager::onCloseHint() {
    playButtonSE();
    if (hintPanel) hintPanel->hide();
}

const std::vector<engine::Sprite>& HintManager::onImages() const {
    return pickByLang(LocalizeUtil::textLang(), hintOnImages, hintOnImages_en, hintOnImages_ko,
                      hintOnImages_zh);
}

const std::vector<engine::Sprite>& HintManager::offImages() const {
    return pickByLang(LocalizeUtil::textLang(), hintOffImages, hintOffImages_en, hintOffImages_ko,
                      hintOffImages_zh);
}

ENGINE_REGISTER_COMPONENT(HintManager)
