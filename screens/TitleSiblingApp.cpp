#include "screens/TitleSiblingApp.h"

#include "ads/DeploymentSettings.h"
#include "engine/ui/Localization.h"
#include "text/LocalizeUtil.h"

void TitleSiblingApp::update() {
    if (seenLocalizationVersion_ != engine::Localization::instance().version()) refresh();
}

void TitleSiblingApp::refresh() {
    seenLocalizationVersion_ = engine::Localization::instance().version();
    const SiblingApp* app = DeploymentSettings::current().siblingApp(slot);
    if (!app) return;
    if (auto* image = icon.get(); image && !app->icon.empty()) image->setSprite({app->icon});
    if (auto* label = appName.get()) label->setText(app->name.in(LocalizeUtil::getLang()));
}

ENGINE_REGISTER_COMPONENT(TitleSiblingApp)
