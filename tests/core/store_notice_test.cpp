// The notice that progress cannot be saved: up while the store keeps changes in memory only, down once
// a change reaches the file again.
#include "../support/TestGame.h"

#include <gtest/gtest.h>

namespace {

class NoticeGame : public test_support::TestGame {
public:
    NoticeGame() {
        linkBuiltPrefabs();
        start();
    }
    using TestGame::start;
    using TestGame::stop;
};

TEST(StoreNotice, ShowsWhileProgressCannotBeSavedAndKeepsWhatWasRead) {
    test_support::setLanguage("English");
    NoticeGame game;
    game.store().setInt("CLEARED_SCENE_1", 1);
    // No room for the store's index file: a folder stands where it would go.
    const std::filesystem::path index = std::filesystem::path(game.store().path()) += "-shm";
    game.stop();
    std::filesystem::create_directory(index);
    game.start();
    game.load("select", R"({"objects": [{"prefab": "StoreNotice", "name": "StoreNotice"}]})");
    game.frame();
    EXPECT_TRUE(game.shown("StoreNotice/Strip"));
    EXPECT_EQ(game.store().getInt("CLEARED_SCENE_1"), 1);

    std::filesystem::remove(index);
    game.store().setInt("CLEARED_SCENE_2", 1);
    game.frame();
    EXPECT_FALSE(game.shown("StoreNotice/Strip"));
}

} // namespace
