#include "core/ScreenFader.h"

#include "ads/AdManager.h"
#include "core/StageScene.h"
#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "text/Const.h"
#include "text/LocalizeUtil.h"

#include <algorithm>

namespace {

constexpr std::string_view TITLE_TAG = "PreLoad";
constexpr double TITLE_DELAY = 0.1;
// The opacity runs to 9 over the second and is held at 1: the title is up after a ninth of a
// second and stays until the scene loads.
constexpr float FADE_TO = 9.0f;
constexpr double FADE_SECONDS = 1.0;
constexpr int SP_TITLE_FONT_SIZE = 84; // its longest Japanese phrase fills the card's 800 width at this size

// The special stage's battle cry; the Japanese one has an ideographic space before its break.
constexpr std::string_view SP_TITLE_JA = "よ～し！　\nポンサボてやる～！";
constexpr std::string_view SP_TITLE_EN = "OK! Time to clockout work!";
constexpr std::string_view SP_TITLE_KO = "좋~아! 탈출해 주겠어~!";
constexpr std::string_view SP_TITLE_ZH = "好！逃跑吧～！";
// Put straight before the stage number: "Stage7".
constexpr std::string_view STAGE_PREFIX_JA = "ステージ";
constexpr std::string_view STAGE_PREFIX_EN = "Stage";
constexpr std::string_view STAGE_PREFIX_KO = "스테이지";
constexpr std::string_view STAGE_PREFIX_ZH = "关卡";

// The first object with the tag, shown or hidden.
engine::GameObject* findTagged(std::string_view tag) {
    engine::GameObject* found = nullptr;
    engine::Engine::current().scenes().visit([&](engine::GameObject& o) {
        if (!found && !o.isDestroyed() && o.tag() == tag) found = &o;
        return !found;
    });
    return found;
}

} // namespace

void ScreenFader::awake() {
    if (!isInstance()) {
        setEnabled(false);
        return;
    }
    findTitle();
}

void ScreenFader::findTitle() {
    if (!screen) screen = findTagged(TITLE_TAG);
    if (!stageText && screen) stageText = screen->getComponentInChildren<engine::Text>(true);
}

std::string ScreenFader::titleOf(int stage, TextLang lang) {
    if (stage == Const::STAGE_SP)
        return std::string(pickByLang(lang, SP_TITLE_JA, SP_TITLE_EN, SP_TITLE_KO, SP_TITLE_ZH));
    return std::string(pickByLang(lang, STAGE_PREFIX_JA, STAGE_PREFIX_EN, STAGE_PREFIX_KO, STAGE_PREFIX_ZH)) +
           std::to_string(stage);
}

void ScreenFader::StartFade(int stage) {
    if (auto* ads = AdManager::Instance()) ads->SendPlayLog(AdManager::PLAY_START);
    // The stage is built, and its pictures decoded, while the title fades in; it opens when the
    // fade ends, as it would have loaded then.
    stageLoad = engine::Engine::current().scenes().loadSceneAsync(sceneOfStage(stage));
    stageLoad->allowSceneActivation = false;
    findTitle();
    if (engine::GameObject* title = screen.get()) engine::Engine::current().prefetchPictures(*title);
    engine::startSequence(*this, fadeInTitle(stage));
}

void ScreenFader::hideTitle() {
    if (screen) screen->hide();
}

engine::Sequence ScreenFader::fadeInTitle(int stage) {
    co_await engine::wait(TITLE_DELAY);
    if (stageLoad->failed()) co_return; // the game has gone on without it: no title for it
    findTitle();
    if (engine::Text* label = stageText.get()) {
        label->setText(titleOf(stage, LocalizeUtil::textLang()));
        if (stage == Const::STAGE_SP) label->setFontSize(SP_TITLE_FONT_SIZE);
        if (const auto* localize = LocalizeUtil::Instance()) {
            const LocalizeFont font = localize->getSceneStartFont();
            label->setFont(font.font);
            label->setFontFace(font.fontFace);
        }
    }
    engine::ComponentHandle<engine::CanvasGroup> group(screen ? screen->getComponent<engine::CanvasGroup>()
                                                              : nullptr);
    if (group) group->setAlpha(0.0f);
    if (screen) screen->show();
    engine::tweenValue(
        *this, 0.0f, FADE_TO, FADE_SECONDS,
        [group](float value) {
            if (group) group->setAlpha(std::min(value, 1.0f));
        },
        [load = stageLoad] { load->allowSceneActivation = true; });
}

ENGINE_REGISTER_COMPONENT(ScreenFader)
