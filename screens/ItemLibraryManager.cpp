#include "screens/ItemLibraryManager.h"

#include "ads/AdManager.h"
#include "core/ItemManager.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "screens/MenuCommon.h"
#include "sound/SEConst.h"
#include "sound/SoundControl.h"
#include "text/Const.h"
#include "text/LangTexts.h"
#include "text/LocalizeUtil.h"

#include <string>

namespace {

constexpr double LOAD_DELAY = 0.1;

// The identifier of item itemID + 1 in the language in use; empty outside items 1-32.
std::string_view identifierOf(int itemID) {
    return langTexts(LocalizeUtil::textLang()).ItemDicToName[itemID + 1];
}

void showPicture(engine::GameObject* object, std::string_view identifier) {
    if (!object) return;
    if (auto* image = object->getComponent<engine::Image>())
        image->setSprite(ItemManager::popupPicture(identifier));
}

} // namespace

void ItemLibraryManager::awake() {
    if (itemPopPanel) itemPopPanel->hide();
    for (int i = 0; i < static_cast<int>(itemWindows.size()); ++i) {
        engine::GameObject* window = itemWindows[i].get();
        if (!window) continue;
        if (!checkItemOwnStatus(i)) {
            window->hide();
            continue;
        }
        window->show();
        // Items 18 and 32 carry words, so their pictures follow the language too.
        showPicture(window->findChild(WINDOW_PICTURE_NAME), identifierOf(i));
    }
    if (auto* ads = AdManager::Instance()) ads->LoadBanner();
}

bool ItemLibraryManager::checkItemOwnStatus(int itemID) {
    const std::string_view identifier = identifierOf(itemID);
    return !identifier.empty() && ItemManager::checkItemOwnStatus(identifier);
}

void ItemLibraryManager::onTapItem(int itemID) {
    const std::string_view identifier = identifierOf(itemID);
    if (identifier.empty()) return; // a window bound to no item
    if (dummyPane) dummyPane->show();
    if (auto* sound = SoundControl::Instance()) sound->playSE(SEConst::s_get);
    const LangTexts& texts = langTexts(LocalizeUtil::textLang());
    showPicture(itemPopupImage.get(), identifier);
    if (engine::Text* name = itemName.get()) {
        name->setText(std::string(texts.ItemName[itemID]));
        setLocalizedFont(*name, &LocalizeUtil::getItemTitleFont);
    }
    if (engine::Text* detail = itemDetail.get()) {
        detail->setText(std::string(texts.ItemDetail[itemID]));
        setLocalizedFont(*detail, &LocalizeUtil::getItemTextFont);
        detail->setFontSize(LocalizeUtil::getItemDetailFontSize());
    }
    if (itemPopPanel) itemPopPanel->show();
}

void ItemLibraryManager::hideItemPop() {
    playButtonSE();
    if (itemPopPanel) itemPopPanel->hide();
    if (dummyPane) dummyPane->hide();
}

void ItemLibraryManager::onTapHome() {
    playButtonSE();
    engine::startSequence(*this, LoadScene(std::string(Const::SCENE_TITLE)));
}

engine::Sequence ItemLibraryManager::LoadScene(std::string sceneName) {
    co_await engine::wait(LOAD_DELAY);
    engine::Engine::current().scenes().loadScene(sceneName);
}

ENGINE_REGISTER_COMPONENT(ItemLibraryManager)
