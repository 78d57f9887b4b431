// The back key wherever the player meets it, played through the game itself: each case is a
// playscript that goes somewhere, presses the key (as Escape and as a phone's back button) and
// checks what shows.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

struct Case {
    std::string what;
    std::string before; // playscript lines up to the key
    std::string after;  // and what must hold after it
};

const std::string STAGE1 = "store SHOW_HOWTO 1\nstart stage1\nwait 2\n";
const std::string MENU_RETRY = "tap MenuButton\ntap @onTapRetry\nwait 1\n";
// the menu's third retry brings an interstitial
const std::string THIRD_MENU_RETRY =
    MENU_RETRY + MENU_RETRY + "tap MenuButton\ntap @onTapRetry\nwait 0.2\nexpect ad interstitial\n";

const Case CASES[] = {
    {"on a stage with nothing open, the menu opens", STAGE1, "expect shown menuPanel\nexpect sound s_OK"},
    {"the menu closes", STAGE1 + "tap MenuButton", "expect hidden menuPanel\nexpect sound s_OK"},
    {"the hint panel closes over the menu", STAGE1 + "tap MenuButton\ntap @onTapHint",
     "expect hidden HintPanel\nexpect shown menuPanel"},
    {"the how-to closes over the menu", STAGE1 + "tap MenuButton\ntap @onTapHowTo",
     "expect hidden howtoPanel\nexpect shown menuPanel\nexpect sound s_OK"},
    {"the how-to closed while its item moves starts afresh",
     STAGE1 + "tap MenuButton\ntap @onTapHowTo\ntap @onTapNext\nwait 0.8",
     "tap @onTapHowTo\nwait 1.2\nexpect picture howtoLesson ui/menu/howto_bg1\nexpect shown howtoFinger"},
    {"the item pop-up gives the item, as its OK does",
     STAGE1 + "seek @onTapPot\ntap @onTapPot\ntap @onTapKey",
     "expect hidden itemPopPanel\nexpect hidden gameOverlap\nexpect shown tag:item/key\nexpect sound s_OK"},
    {"the game-over panel has no way back", STAGE1 + "tap @onTapBoss\nwait 3",
     "expect shown gameOverPanel\nexpect hidden menuPanel\nexpect scene stage1"},
    {"the hint panel closes over the game-over panel", STAGE1 + "tap @onTapBoss\nwait 3\ntap ButtonHint",
     "expect hidden HintPanel\nexpect shown gameOverPanel"},
    {"a rewarded video closes at once",
     STAGE1 + "tap MenuButton\ntap @onTapHint\ntap @showHintMovie(1)\nwait 0.1",
     "expect no-ad rewarded\nexpect shown HintPanel"},
    {"an interstitial that cannot be closed yet keeps the key", STAGE1 + THIRD_MENU_RETRY,
     "expect ad interstitial\nexpect hidden menuPanel"},
    {"an interstitial closes once it may", STAGE1 + THIRD_MENU_RETRY + "wait 5",
     "expect no-ad interstitial\nexpect hidden menuPanel"},
    {"the select screen goes to the title", "start select\nwait 0.5", "wait 0.2\nexpect scene title"},
    {"the stage-title fade keeps the key",
     "store SHOW_HOWTO 1\nstart select\nwait 0.5\ntap @onTapStage(1)\nwait 0.2",
     "expect scene select\nwait 1.5\nexpect scene stage1\nexpect hidden menuPanel"},
    {"the item library's pop-up closes, as its OK does",
     "store ITEM_OWN_m13_rod_POP 1\nstart items\ntap @onTapItem(0)",
     "expect hidden itemPopPanel\nexpect hidden dummyPane\nexpect sound s_OK\nwait 0.2\nexpect scene items"},
    {"the item library goes to the title", "start items\nwait 0.5", "wait 0.2\nexpect scene title"},
    {"the title does nothing", "start\nwait 3.1", "wait 0.5\nexpect scene title\nexpect no-sound s_OK"},
    {"the title's linkage panel closes",
     "device-lang English\nstore ITEM_OWN_m115_retirement_POP_EN 1\nstart\nwait 3.1\nexpect shown "
     "rendouPanel",
     "expect hidden rendouPanel\nexpect scene title"},
};

// Runs the game on one playscript, in a process of its own as a player's launch is; its exit code
// and what it printed.
std::pair<int, std::string> play(const std::filesystem::path& script) {
    const std::string command = std::string(CC_GAME_BINARY) + " --headless --assets " + CC_ASSET_DIR +
                                " --play " + script.string() + " 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "could not run " + command};
    std::string output;
    std::array<char, 4096> chunk{};
    while (const size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe))
        output.append(chunk.data(), n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(BackKey, ClosesTheTopmostPanelOpensTheStageMenuLeavesTheSelectScreenAndTheLibraryAndSparesTheTitle) {
    const auto script =
        std::filesystem::temp_directory_path() / ("cc-back-key-" + std::to_string(::getpid()) + ".play");
    for (const char* key : {"escape", "back"})
        for (const Case& c : CASES) {
            SCOPED_TRACE(c.what + ", key " + key);
            std::ofstream(script) << c.before << "\nkey " << key << "\n" << c.after << "\n";
            const auto [exitCode, output] = play(script);
            EXPECT_EQ(exitCode, 0) << output;
        }
    std::filesystem::remove(script);
}

} // namespace
