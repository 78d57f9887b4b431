#include "ads/IconLinkManager.h"

#include "ads/DeploymentSettings.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "text/Const.h"

void IconLinkManager::describe(engine::TypeBuilder<IconLinkManager>& t) {
    t.field("icon1Url", &IconLinkManager::icon1Url)
        .field("icon2Url", &IconLinkManager::icon2Url)
        .field("icon3Url", &IconLinkManager::icon3Url)
        .field("link1Name", &IconLinkManager::link1Name)
        .field("link2Name", &IconLinkManager::link2Name)
        .field("link3Name", &IconLinkManager::link3Name);
}

const IconLinkManager::SlotFields* IconLinkManager::slotFields(int id) {
    if (id < 1 || id > SLOTS) return nullptr;
    return &SLOT_FIELDS[static_cast<size_t>(id - 1)];
}

std::string IconLinkManager::GetIconLink(int id) const {
    const SlotFields* slot = slotFields(id);
    return slot ? this->*(slot->url) : std::string();
}

std::string IconLinkManager::GetLinkName(int id) const {
    const SlotFields* slot = slotFields(id);
    return slot ? this->*(slot->name) : std::string();
}

engine::Sprite IconLinkManager::getIconData(int id) const {
    const SlotFields* slot = slotFields(id);
    return slot ? this->*(slot->picture) : engine::Sprite();
}

void IconLinkManager::awake() {
    // a scene's own copy next to the run's manager would only put the same pictures twice
    if (!isInstance()) {
        setEnabled(false);
        return;
    }
    const DeploymentSettings& settings = DeploymentSettings::current();
    for (int id = 1; id <= SLOTS; ++id) {
        const SlotFields& slot = *slotFields(id);
        const SiblingApp& app = *settings.siblingApp(id);
        if ((this->*slot.url).empty()) this->*slot.url = app.androidUrl;
        if ((this->*slot.name).empty()) this->*slot.name = app.linkName;
    }
    gameObject().markSurviveSceneLoads();
    startLoading();
}

void IconLinkManager::startLoading() {
    for (int id = 1; id <= SLOTS; ++id)
        engine::startSequence(*this, getIconDataFromStrage(id));
}

engine::Sequence IconLinkManager::getIconDataFromStrage(int id) {
    co_await engine::nextFrame();
    const SlotFields& slot = *slotFields(id);
    const std::string& icon = DeploymentSettings::current().siblingApp(id)->iconSmall;
    if (icon.empty()) co_return;
    this->*slot.picture = engine::Sprite{icon};
    this->*slot.loaded = true;
}

void IconLinkManager::update() {
    engine::SceneManager& scenes = engine::Engine::current().scenes();
    const engine::Scene* active = scenes.activeScene();
    if (!active || scenes.activeSceneName() != Const::SCENE_TITLE || active->roots().empty()) return;
    engine::GameObject* first = active->roots().front().get();
    if (first != titleSeen_.get()) {
        if (sawTitle_) startLoading(); // a title screen after the first one
        sawTitle_ = true;
        titleSeen_ = first;
    }
    showIconLinksAuto();
}

void IconLinkManager::showIconLinksAuto() {
    if (engine::Engine::current().scenes().activeSceneName() != Const::SCENE_TITLE) return;
    for (int id = 1; id <= SLOTS; ++id) {
        bool& loaded = this->*(slotFields(id)->loaded);
        if (!loaded) continue;
        loaded = false;
        putIcon(id);
    }
}

void IconLinkManager::showIconLinksEnding() {
    for (int id = 1; id <= SLOTS; ++id)
        putIcon(id);
}

void IconLinkManager::putIcon(int id) {
    engine::GameObject* button =
        engine::Engine::current().scenes().findWithTag(ICON_TAGS[static_cast<size_t>(id - 1)]);
    if (!button) return;
    if (auto* image = button->getComponent<engine::Image>()) {
        image->setSprite(getIconData(id));
        image->setColor(engine::WHITE);
        image->raycastTarget = true;
    }
    if (auto* tap = button->getComponent<engine::Button>()) tap->setInteractable(true);
}

void IconLink::OnTapIconLink(int id) {
    const IconLinkManager* links = IconLinkManager::Instance();
    const std::string url = links ? links->GetIconLink(id) : std::string();
    engine::log::info("PushLink_" + (links ? links->GetLinkName(id) : std::string()));
    if (engine::UrlOpener* opener = engine::Engine::current().platform().urls) opener->openUrl(url);
}

ENGINE_REGISTER_COMPONENT(IconLinkManager)
ENGINE_REGISTER_COMPONENT(IconLink)
