#include "screens/MenuManager.h"

#include "ads/DeploymentSettings.h"
#include "core/GameOverManager.h"
#include "core/StageManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "screens/HintManager.h"
#include "screens/MenuCommon.h"

#include <array>
#include <tuple>

namespace {

// The scene's flow managers sit on the object of this name.
constexpr std::string_view MANAGER = "Manager";

GameOverManager* sceneGameOverManager() {
    engine::GameObject* manager = engine::Engine::current().scenes().find(MANAGER);
    return manager ? manager->getComponent<GameOverManager>() : nullptr;
}

// Hidden objects included: the hint panel waits hidden until it is opened.
engine::GameObject* findEvenHidden(std::string_view name) {
    const auto found = engine::Engine::current().scenes().findAllNamed(name, true);
    return found.empty() ? nullptr : found.front();
}

} // namespace

void MenuManager::describe(engine::TypeBuilder<MenuManager>& t) {
    t.field("menuPanel", &MenuManager::menuPanel)
        .field("howtoPanel", &MenuManager::howtoPanel)
        .field("hintPanel", &MenuManager::hintPanel)
        .field("btnHint", &MenuManager::btnHint)
        .field("btnRetry", &MenuManager::btnRetry)
        .field("btnOther", &MenuManager::btnOther)
        .field("btnSound", &MenuManager::btnSound)
        .field("btnHowto", &MenuManager::btnHowto)
        .field("btnInfo", &MenuManager::btnInfo)
        .field("btnMenu", &MenuManager::btnMenu)
        .field("btnClose", &MenuManager::btnClose)
        .field("soundOn", &MenuManager::soundOn)
        .field("soundOff", &MenuManager::soundOff)
        .field("infoURL", &MenuManager::infoURL);
    t.handler("onOpenMenu", &MenuManager::onOpenMenu)
        .handler("onCloseMenu", &MenuManager::onCloseMenu)
        .handler("onTapHint", &MenuManager::onTapHint)
        .handler("onCloseHint", &MenuManager::onCloseHint)
        .handler("onTapHowTo", &MenuManager::onTapHowTo)
        .handler("onTapRetry", &MenuManager::onTapRetry)
        .handler("onTapOther", &MenuManager::onTapOther)
        .handler("onTapSoundConfig", &MenuManager::onTapSoundConfig)
        .handler("onTapInfo", &MenuManager::onTapInfo)
        .handler("onTapButtonSE", &MenuManager::onTapButtonSE);
}

void MenuManager::awake() {
    if (!hintPanel) hintPanel = findEvenHidden(HintManager::HINT_PANEL);
    // an address the scene leaves empty is the deployment's
    if (infoURL.empty()) infoURL = DeploymentSettings::current().infoUrl;
    using Handler = void (MenuManager::*)();
    const std::array<std::tuple<engine::ObjectHandle*, const char*, Handler>, 8> bindings{{
        {&btnHint, "MenuManager.onTapHint", &MenuManager::onTapHint},
        {&btnRetry, "MenuManager.onTapRetry", &MenuManager::onTapRetry},
        {&btnOther, "MenuManager.onTapOther", &MenuManager::onTapOther},
        {&btnSound, "MenuManager.onTapSoundConfig", &MenuManager::onTapSoundConfig},
        {&btnHowto, "MenuManager.onTapHowTo", &MenuManager::onTapHowTo},
        {&btnInfo, "MenuManager.onTapInfo", &MenuManager::onTapInfo},
        {&btnMenu, "MenuManager.onOpenMenu", &MenuManager::onOpenMenu},
        {&btnClose, "MenuManager.onCloseMenu", &MenuManager::onCloseMenu},
    }};
    for (const auto& [object, name, handler] : bindings) {
        engine::Button* button = *object ? (*object)->getComponent<engine::Button>() : nullptr;
        if (button) button->addTapAction(name, [this, handler = handler] { (this->*handler)(); });
    }
}

void MenuManager::start() {
    // not in awake: the scene's objects are still being woken up in hierarchy order then
    if (hintPanel && hintPanel->parent() && hintPanel->getComponent<engine::Canvas>())
        hintPanel->setParent(nullptr);
}

void MenuManager::onOpenMenu() {
    playButtonSE();
    // the switch may have changed elsewhere (the title) since the menu was last open
    setSoundFace(SoundControl::isSoundEnabled());
    if (menuPanel) menuPanel->show();
}

void MenuManager::onCloseMenu() {
    playButtonSE();
    if (menuPanel) menuPanel->hide();
}

void MenuManager::onTapHint() {
    playButtonSE();
    if (hintPanel) hintPanel->show();
}

void MenuManager::onCloseHint() {
    playButtonSE();
    if (hintPanel) hintPanel->hide();
}

void MenuManager::onTapHowTo() {
    playButtonSE();
    if (howtoPanel) howtoPanel->show();
}

void MenuManager::onTapRetry() {
    if (menuPanel) menuPanel->hide();
    if (GameOverManager* flow = sceneGameOverManager()) flow->OnTapRetryStageFromMenu();
}

void MenuManager::onTapOther() {
    // the select screen takes a choice only with the latch open, even without a StageManager of its own
    StageManager::isSelected(false);
    if (GameOverManager* flow = sceneGameOverManager()) flow->OnTapOtherStageFromMenu();
}

void MenuManager::onTapSoundConfig() {
    // no tap sound: switching on confirms with its own sound, switching off stays silent
    if (SoundControl::isSoundEnabled()) {
        setSoundFace(false);
        SoundControl::disableSoundConfig();
    } else {
        setSoundFace(true);
        SoundControl::enableSoundConfig();
    }
}

void MenuManager::onTapInfo() {
    playButtonSE();
    if (engine::UrlOpener* urls = engine::Engine::current().platform().urls) urls->openUrl(infoURL);
}

void MenuManager::onTapButtonSE() {
    playButtonSE();
}

void MenuManager::setSoundFace(bool on) {
    engine::Image* face = btnSound ? btnSound->getComponent<engine::Image>() : nullptr;
    if (face) face->setSprite(on ? soundOn : soundOff);
}

ENGINE_REGISTER_COMPONENT(MenuManager)
