// Reading the game's own files by asset path: what resolves, what is refused, and what the errors say.
#include "engine/core/AssetFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using engine::AssetFolder;

namespace {

struct Assets : ::testing::Test {
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("cc-assets-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    AssetFolder assets{root / "assets"};

    void SetUp() override {
        std::filesystem::create_directories(root / "assets" / "settings");
        std::filesystem::create_directories(root / "assets" / "Levels");
        std::ofstream(root / "assets" / "settings" / "deployment.json") << "{\"infoUrl\": \"x\"}\n";
        std::ofstream(root / "assets" / "empty.txt");
        std::ofstream(root / "secret.txt") << "outside";
        std::ofstream(root / "assets" / "share.png", std::ios::binary)
            << std::string("\x89PNG\r\n\x1a\n\0\x01", 10);
    }
    void TearDown() override { std::filesystem::remove_all(root); }
};

} // namespace

TEST_F(Assets, ReadsAWholeFileByItsAssetPathWithOrWithoutALeadingSlash) {
    for (const char* path : {"settings/deployment.json", "/settings/deployment.json"}) {
        const engine::AssetText read = assets.readText(path);
        EXPECT_TRUE(read.ok()) << read.error;
        EXPECT_EQ(read.text, "{\"infoUrl\": \"x\"}\n") << path;
    }
    EXPECT_EQ(assets.readText("share.png").text, std::string("\x89PNG\r\n\x1a\n\0\x01", 10));
    const engine::AssetText empty = assets.readText("empty.txt");
    EXPECT_TRUE(empty.ok()) << empty.error;
    EXPECT_EQ(empty.text, "");
}

TEST_F(Assets, RefusesWhatIsNoFileOfTheFolderNamingIt) {
    struct Case {
        const char* path;
        std::string error;
    };
    const std::string folder = (root / "assets").string();
    const Case cases[] = {
        {"Levels/map.tmx", folder + "/Levels/map.tmx: no such file"},
        {"Levels", folder + "/Levels: a folder, not a file"},
        {"../secret.txt", "\"../secret.txt\": not an asset path inside " + folder},
        {"settings/../../secret.txt", "\"settings/../../secret.txt\": not an asset path inside " + folder},
        {"", "\"\": not an asset path inside " + folder},
        {"/", "\"/\": not an asset path inside " + folder},
    };
    for (const Case& c : cases) {
        const engine::AssetText read = assets.readText(c.path);
        EXPECT_FALSE(read.ok()) << c.path;
        EXPECT_EQ(read.error, c.error);
        EXPECT_EQ(read.text, "") << c.path;
    }
}
