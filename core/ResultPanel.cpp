#include "core/ResultPanel.h"

#include "ads/AdManager.h"
#include "core/ResultSharing.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "sound/SoundControl.h"
#include "text/LocalizeUtil.h"

namespace {

constexpr float CHINESE_HEADER_STRETCH = 1.5f;

} // namespace

void ResultPanel::hideBanner() {
    if (auto* ads = AdManager::Instance()) ads->HideBanner();
}

void ResultPanel::showRectangle() {
    if (auto* ads = AdManager::Instance()) ads->ShowRectangle();
}

void ResultPanel::hideRectangle() {
    if (auto* ads = AdManager::Instance()) ads->HideRectangle();
}

void ResultPanel::sendPlayLog(int L_ID) {
    if (auto* ads = AdManager::Instance()) ads->SendPlayLog(L_ID);
}

void ResultPanel::playSE(std::string_view name) {
    if (auto* sound = SoundControl::Instance()) sound->playSE(name);
}

void ResultPanel::setPicture(const engine::ObjectHandle& imageObject, const std::string& path) {
    engine::Sprite picture;
    if (engine::Engine::current().loader().pictureExists(path))
        picture.path = path;
    else
        engine::log::warn("no picture " + path);
    if (!imageObject) return;
    if (auto* image = imageObject->getComponent<engine::Image>()) image->setSprite(std::move(picture));
}

void ResultPanel::setTapAction(engine::Button* button, std::string handler, std::function<void()> call,
                               std::string argument) {
    if (!button) return;
    button->removeAllTapActions();
    button->addTapAction(std::move(handler), std::move(call), std::move(argument));
}

engine::Text* ResultPanel::findHeader(engine::ComponentHandle<engine::Text>& header, std::string_view tag) {
    if (!header)
        if (engine::GameObject* tagged = engine::Engine::current().scenes().findWithTag(tag))
            header = tagged->getComponent<engine::Text>();
    return header.get();
}

void ResultPanel::showSharesOrStretchHeader(engine::Text* header, std::optional<float>& laidOutScaleY,
                                            engine::Button* twitter, engine::Button* line) {
    const bool chinese = LocalizeUtil::isChinese();
    for (engine::Button* share : {line, twitter})
        if (share) share->gameObject().setActive(!chinese);
    if (!chinese || !header) return;
    engine::RectTransform& rect = header->transform();
    const engine::Vec2 scale = rect.localScale();
    if (!laidOutScaleY) laidOutScaleY = scale.y;
    rect.setLocalScale({scale.x, *laidOutScaleY * CHINESE_HEADER_STRETCH});
}

ResultSharing* ResultPanel::sharing() {
    ResultSharing* found = engine::Engine::current().scenes().findComponent<ResultSharing>();
    if (!found) engine::log::info("SocialManager is nothing");
    return found;
}
