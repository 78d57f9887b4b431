// The game's command line, run as a player or a tester runs it: a scene that cannot be opened is
// reported with the loader's reason and a failing exit code, never as a quiet success.
#include "tests/support/GameProcess.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <functional>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace {

TEST(CommandLine, ASceneThatDoesNotLoadIsReportedWithTheLoadersReasonAndFails) {
    Assets assets;
    const struct {
        std::string scene;
        std::string reason;
    } cases[] = {
        {"stage99", "no such file (scene \"stage99\")"},
        {"stage1broken", "unknown field \"doorOpenSpeed\""},
    };
    for (const auto& c : cases) {
        const GameRun run = runGame("--headless --scene " + c.scene + " --assets " + assets.root.string() +
                                    " --data-dir " + (assets.root / "data").string());
        EXPECT_NE(run.exitCode, 0) << c.scene;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << c.scene << " printed:\n" << run.output;
    }
}

// One data folder, one running game: a second says so and stops before touching the store. What the
// game makes there is the player's alone.
TEST(CommandLine, ASecondGameOnTheSameDataFolderSaysSoAndStops) {
    const fs::path data = fs::temp_directory_path() / ("cc-launch-test-data-" + std::to_string(getpid()));
    fs::remove_all(data);
    const std::string arguments = "--headless --screenshot-at 0.1 --data-dir " + data.string();

    const GameRun first = runGame(arguments);
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(data / "progress.db").permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);

    // The running game's hold on the folder, as the first game would have it.
    const int held = open((data / "clockout-caper.lock").c_str(), O_RDWR);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
    const auto storeBefore = fs::last_write_time(data / "progress.db");
    const GameRun second = runGame(arguments);
    EXPECT_NE(second.exitCode, 0);
    EXPECT_NE(second.output.find("another running game is using " + data.string()), std::string::npos)
        << second.output;
    EXPECT_EQ(fs::last_write_time(data / "progress.db"), storeBefore);
    close(held);
    fs::remove_all(data);
}

// Values the game cannot honour are refused on the command line with a clear word, before any
// window, canvas or endless run, and a folder given as a playscript does not pass as an empty one.
TEST(CommandLine, AbsurdScreenSizesAndTimesAreRefused) {
    const struct {
        std::string arguments;
        std::string says;
    } cases[] = {
        {"--screen 10000x50", "--screen sides must be"},
        {"--screen 1x5000", "--screen sides must be"},
        {"--screen 0x0", "--screen sides must be"},
        {"--screen 1080x1920junk", "--screen takes WIDTHxHEIGHT"},
        {"--screenshot-at nan", "--screenshot-at needs"},
        {"--screenshot-at inf", "--screenshot-at needs"},
        {"--play " + fs::temp_directory_path().string(), "is a folder, not a playscript"},
    };
    for (const auto& c : cases) {
        const GameRun run = runGame("--headless " + c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.arguments << " printed:\n" << run.output;
    }
}

// The real game launched on a store damaged in each way a disk or a tester leaves it: it plays all
// the same and its log says what became of the store.
TEST(CommandLine, ADamagedStoreNeitherStopsTheGameNorGoesUnmentioned) {
    const fs::path data = fs::temp_directory_path() / ("cc-launch-test-store-" + std::to_string(getpid()));
    const fs::path script = data.string() + ".play";
    // the select screen writes to the store as it opens
    std::ofstream(script) << "start select\nwait 2\nexpect scene select\n";
    const struct {
        std::string damage;
        std::function<void(const fs::path& store)> make;
        std::string says;
    } cases[] = {
        {"random bytes",
         [](const fs::path& store) { std::ofstream(store) << std::string(5000, '\x5a') << "\x01\xff"; },
         "was unreadable"},
        {"a folder in its place", [](const fs::path& store) { fs::create_directories(store / "inside"); },
         "keeping progress in memory only"},
        {"an index file that cannot be made",
         [](const fs::path& store) {
             std::ofstream(store) << "";
             fs::create_directories(fs::path(store) += "-shm");
         },
         "could not save to"},
    };
    for (const auto& c : cases) {
        fs::remove_all(data);
        fs::create_directories(data);
        c.make(data / "progress.db");
        const GameRun run = runGame("--headless --data-dir " + data.string() + " --play " + script.string());
        EXPECT_EQ(run.exitCode, 0) << c.damage << " printed:\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.damage << " printed:\n" << run.output;
    }
    fs::remove_all(data);
    fs::remove(script);
}

} // namespace
