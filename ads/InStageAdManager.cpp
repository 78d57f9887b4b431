#include "ads/InStageAdManager.h"

#include "ads/AdManager.h"
#include "sound/BgmManager.h"

void InStageAdManager::start() {
    BgmManager::Play(std::string(AdManager::MAIN_BGM));
    if (AdManager* ads = AdManager::Instance()) {
        ads->LoadBanner();
        ads->HideRectangle();
    }
}

ENGINE_REGISTER_COMPONENT(InStageAdManager)
