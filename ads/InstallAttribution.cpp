#include "ads/InstallAttribution.h"

#include "ads/DeploymentSettings.h"
#include "engine/Engine.h"

void connectInstallAttribution(const std::string& key) {
    engine::Engine* engine = engine::Engine::find();
    engine::Attribution* attribution = engine ? engine->platform().attribution : nullptr;
    if (!attribution) return;
    attribution->connect(key.empty() ? DeploymentSettings::current().attributionKey : key);
}
