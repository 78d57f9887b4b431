// The engine's playground: a few small scenes, not shipped with the game, on which the engine's
// own playscripts run.
//
//   playground [--play FILE]... [--assets DIR] [--data-dir DIR] [--window] [--headless]
//
// Headless unless --window is given (--headless is accepted, so the game's test helpers can run it).
#include "engine/Engine.h"
#include "engine/playscript/FakeAdService.h"
#include "engine/playscript/PlayscriptRunner.h"
#include "engine/ui/Localization.h"

#include <iostream>
#include <string_view>

namespace {

class PlaygroundGame final : public engine::PlayscriptGame {
public:
    bool launch(engine::Engine& engine) override { return launchInto(engine, "lobby"); }
    bool launchInto(engine::Engine& engine, const std::string& scene) override {
        // the device's language where the table has it, as the game chooses
        engine::Localization& texts = engine::Localization::instance();
        const std::string device = engine.platform().device->systemLanguage();
        texts.setCurrentLanguage(texts.hasLanguage(device) ? device : "English");
        return engine.scenes().loadSceneNow(scene);
    }
    std::string currentMusic() const override { return "none"; }
    // The playground's sound table: keys are the file names, except that "chime" is spelled with
    // a trailing blank, as a table may spell a key.
    std::string soundKey(const std::string& assetPath) const override {
        const std::string name = assetPath.substr(assetPath.rfind('/') + 1);
        return name == "chime" ? name + " " : name;
    }
    engine::ScriptableAdService& adService() override { return ads_; }

private:
    engine::FakeAdService ads_;
};

} // namespace

int main(int argc, char** argv) {
    engine::PlayscriptOptions options;
    options.assetRoot = CC_PLAYGROUND_ASSETS;
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--play" && hasValue)
            files.emplace_back(argv[++i]);
        else if (arg == "--assets" && hasValue)
            options.assetRoot = argv[++i];
        else if (arg == "--data-dir" && hasValue)
            options.dataDir = argv[++i];
        else if (arg == "--window")
            options.headless = false;
        else if (arg == "--headless")
            options.headless = true;
        else {
            std::cerr << "playground: unknown argument \"" << arg << "\"\n"
                      << "usage: playground --play FILE... [--assets DIR] [--data-dir DIR] [--window]\n";
            return engine::PLAYSCRIPT_UNREADABLE;
        }
    }
    if (files.empty()) {
        std::cerr << "playground: nothing to play (--play FILE)\n";
        return engine::PLAYSCRIPT_UNREADABLE;
    }
    PlaygroundGame game;
    return engine::runPlayscripts(files, options, game);
}
