#include "tests/fuzz/FuzzEntries.h"

#include "ads/DeploymentSettings.h"
#include "engine/Engine.h"
#include "engine/core/BoundedJson.h"
#include "engine/core/Log.h"
#include "engine/platform/FakePlatform.h"
#include "engine/playscript/PlayscriptParser.h"
#include "engine/playscript/TemporaryFolder.h"
#include "special/TMELoader.h"

#include <memory>
#include <string>

namespace fuzz {
namespace {

constexpr int FRAMES_PLAYED = 3;

// One headless engine on the built assets for the whole run, its store in a folder of its own.
engine::Engine& sharedEngine() {
    // declared before the engine, so removed after it at exit
    static const engine::TemporaryFolder folder;
    static engine::FakePlatform platform;
    static const std::unique_ptr<engine::Engine> engine = [] {
        engine::log::setEnabled(false);
        engine::EngineOptions options;
        options.assetRoot = CC_ASSET_DIR;
        options.dataDir = folder.path();
        options.drawFrames = false;
        return std::make_unique<engine::Engine>(options, platform.services());
    }();
    return *engine;
}

} // namespace

void sceneFile(std::string_view bytes) {
    engine::Engine& engine = sharedEngine();
    engine::SceneBuild build = engine.loader().buildFromText("fuzz", std::string(bytes), "fuzz.json");
    if (!build.scene) return;
    // a scene that loads must also play: the loader rejects what cannot
    engine.scenes().activate(std::move(build.scene));
    for (int i = 0; i < FRAMES_PLAYED; ++i)
        engine.frame(engine::GameClock::FIXED_STEP);
}

void mapFile(std::string_view bytes) {
    TMELoader map;
    if (!map.parse(bytes, "fuzz.tmx")) return;
    volatile int sum = 0;
    for (int layer = -1; layer <= map.layerCount(); ++layer)
        for (int y = -1; y <= map.GetHeight(layer); ++y)
            for (int x = -1; x <= map.GetWidth(layer); ++x)
                sum = sum + map.GetMapTip(layer, x, y);
}

void settingsFile(std::string_view bytes) {
    const engine::BoundedJson json = engine::parseBoundedJson(bytes);
    if (!json.ok()) return;
    DeploymentSettings settings;
    std::string error;
    DeploymentSettings::parse(json.value, settings, error);
}

void playscriptFile(std::string_view bytes) {
    engine::parsePlayscript(bytes);
}

} // namespace fuzz
