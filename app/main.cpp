// Clockout Caper: the command line, then either playscripts or the game in its frame loop.
#include "app/DataFolderLock.h"
#include "app/GameApp.h"
#include "app/GamePlayscripts.h"
#include "app/Host.h"
#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/playscript/Monkey.h"
#include "engine/playscript/PlayscriptRunner.h"

#include <iostream>
#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // One allocation arena for every thread: the picture decoder's worker allocates what the main
    // thread frees, and an arena of its own would keep that memory (about 20 MiB over a few scenes).
    mallopt(M_ARENA_MAX, 1);
#endif
    AppOptions options;
    std::string error;
    if (!parseOptions(argc, argv, options, error)) {
        std::cerr << "clockout-caper: " << error << "\n";
        return 2;
    }
    if (options.showHelp) {
        std::cout << usage();
        return 0;
    }
    if (options.showVersion) {
        std::cout << "clockout-caper " << CC_VERSION << "\n";
        return 0;
    }
    const auto assetRoot = options.assetRoot.value_or(defaultAssetRoot(argv[0]));
    if (!std::filesystem::is_directory(assetRoot / "scenes")) {
        std::cerr << "clockout-caper: no game assets in " << assetRoot.string()
                  << " (build the game first with ./run-game.sh, or pass --assets DIR)\n";
        return 1;
    }
    if (options.quietLog) engine::log::setEnabled(false);
    // The data folder and what the game writes are the player's alone.
    umask(077);

    // Playscripts keep to a throw-away folder of their own unless given one.
    const bool playing = !options.playscripts.empty() || options.monkeyInputs;
    const std::optional<std::filesystem::path> ownDataDir =
        playing ? options.dataDir : std::optional(options.dataDir.value_or(defaultDataDir()));
    std::optional<DataFolderLock> lock;
    if (ownDataDir) {
        std::error_code ec;
        std::filesystem::create_directories(*ownDataDir, ec);
        if (lock.emplace(*ownDataDir).heldElsewhere()) {
            std::cerr << "clockout-caper: another running game is using " << ownDataDir->string()
                      << "; close it first (or pass another --data-dir)\n";
            return 1;
        }
    }

    if (options.monkeyInputs) {
        GamePlayscripts game;
        engine::MonkeyOptions monkey;
        monkey.inputs = *options.monkeyInputs;
        monkey.seed = options.monkeySeed;
        monkey.replayFile =
            std::filesystem::temp_directory_path() / ("clockout-caper-monkey-" + std::to_string(monkey.seed) +
                                                      "-" + std::to_string(getpid()) + ".play");
        monkey.play.assetRoot = assetRoot;
        if (options.screen)
            monkey.play.screen = engine::PixelSize{options.screen->first, options.screen->second};
        return engine::runMonkey(monkey, game);
    }
    if (playing) {
        GamePlayscripts game;
        engine::PlayscriptOptions playOptions;
        playOptions.assetRoot = assetRoot;
        playOptions.dataDir = options.dataDir;
        playOptions.headless = options.headless;
        playOptions.trace = options.trace;
        playOptions.deviceLanguage = options.deviceLanguage;
        if (options.screen)
            playOptions.screen = engine::PixelSize{options.screen->first, options.screen->second};
        return engine::runPlayscripts(options.playscripts, playOptions, game);
    }

    const std::filesystem::path& dataDir = *ownDataDir;
    engine::log::openFile(dataDir / "clockout-caper.log");
    try {
        GameApp app(options, assetRoot, dataDir, hostServices());
        if (!app.launched()) return 1;
        runFrames(app);
    } catch (const std::exception& e) {
        engine::log::error(e.what());
        return 1;
    }
    return 0;
}
