// The animation player: clips from scene data with picture frames, show, hide and move tracks and
// handler calls; play on enable, stop on disable, clips by name; strict loading.
#include "../support/TestGame.h"

#include "engine/ui/AnimationPlayer.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

using namespace engine;

namespace {

int opened = 0;

// The scene's script: counts the chest's "opened" calls, and can stop the chest from a call.
class AnimProbe : public Component {
    ENGINE_COMPONENT(AnimProbe)
public:
    AnimationPlayer* chest = nullptr;
    static void describe(TypeBuilder<AnimProbe>& t) {
        t.field("chest", &AnimProbe::chest);
        t.handler("onOpened", &AnimProbe::onOpened).handler("stopChest", &AnimProbe::stopChest);
    }
    void onOpened() { ++opened; }
    void stopChest() { chest->stop(); }
};
ENGINE_REGISTER_COMPONENT(AnimProbe)

std::string fixture(const std::string& name) {
    std::ifstream in(CC_TEST_FIXTURES "/animation/scenes/" + name + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The chest of fixture chest.json: its player starts switched off. "open" (played on enable) shows
// picture a, then b at 0.5 s at its own size, raises the lid from 0 to 100 over 1 s, shows the star
// and calls onOpened at 1 s; "shine" blinks the star every 0.2 s; "trap" stops itself at 0.5 s.
class AnimationGame : public test_support::TestGame {
public:
    AnimationGame() {
        start();
        for (const char* picture : {"anim/closed", "anim/a", "anim/b"})
            writePicture(picture);
        opened = 0;
    }
    void open(const std::string& text) { load("chest", text); }
    AnimationPlayer& player() { return component<AnimationPlayer>("Canvas/Chest"); }
    std::string picture() { return component<Image>("Canvas/Chest").getSprite().path; }
    float lid() { return object("Canvas/Chest/Lid").transform().anchoredPosition().y; }
    bool star() { return object("Canvas/Chest/Lid/Star").activeSelf(); }
};

struct AnimationPlaying : ::testing::Test {
    AnimationGame game;
    void SetUp() override { game.open(fixture("chest")); }
};

} // namespace

TEST_F(AnimationPlaying, SwitchingThePlayerOnOrShowingItsObjectPlaysTheMarkedClipOnTime) {
    struct Case {
        const char* label;
        std::function<void(AnimationGame&)> start;
    };
    const Case cases[] = {
        {"the player switched on", [](AnimationGame& g) { g.player().setEnabled(true); }},
        {"its object shown",
         [](AnimationGame& g) {
             g.object("Canvas/Chest").hide();
             g.player().setEnabled(true);
             EXPECT_FALSE(g.player().isPlaying()) << "a hidden player plays nothing";
             g.object("Canvas/Chest").show();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        game.open(fixture("chest"));
        opened = 0;
        game.frame();
        EXPECT_EQ(game.picture(), "anim/closed") << "switched off: nothing plays";
        c.start(game);
        EXPECT_TRUE(game.player().isPlaying());
        EXPECT_EQ(game.player().clipName(), "open");
        EXPECT_EQ(game.picture(), "anim/a") << "what is due at 0 shows at once";
        EXPECT_FALSE(game.star());
        game.run(0.25);
        EXPECT_NEAR(game.lid(), 25.0f, 0.5f);
        EXPECT_EQ(game.picture(), "anim/a");
        game.run(0.25);
        EXPECT_EQ(game.picture(), "anim/b");
        EXPECT_EQ(game.object("Canvas/Chest").transform().size(), (Vec2{4, 2}))
            << "at the picture's own size";
        EXPECT_FALSE(game.star());
        EXPECT_EQ(opened, 0);
        game.run(0.5);
        EXPECT_FLOAT_EQ(game.lid(), 100.0f);
        EXPECT_TRUE(game.star());
        EXPECT_EQ(opened, 1);
        EXPECT_FALSE(game.player().isPlaying());
        game.run(1.0);
        EXPECT_EQ(opened, 1);
    }
}

TEST_F(AnimationPlaying, SwitchingOffStopsWhereItIsAndSwitchingOnStartsOver) {
    game.player().setEnabled(true);
    game.run(0.5);
    game.player().setEnabled(false);
    EXPECT_FALSE(game.player().isPlaying());
    game.run(1.0);
    EXPECT_NEAR(game.lid(), 50.0f, 0.5f);
    EXPECT_FALSE(game.star());
    EXPECT_EQ(opened, 0);

    game.player().setEnabled(true);
    EXPECT_EQ(game.picture(), "anim/a");
    EXPECT_FLOAT_EQ(game.lid(), 0.0f);
    game.run(1.0);
    EXPECT_EQ(opened, 1);
}

TEST_F(AnimationPlaying, AClipPlaysByNameAndALoopRunsUntilAnotherTakesOver) {
    game.player().setEnabled(true);
    game.player().play("shine");
    EXPECT_EQ(game.player().clipName(), "shine");
    const bool expected[] = {true, false, true, false, true, false};
    for (bool shown : expected) {
        EXPECT_EQ(game.star(), shown);
        game.run(0.2);
    }
    game.player().play("no such clip"); // warns, and the loop plays on
    EXPECT_EQ(game.player().clipName(), "shine");
    EXPECT_TRUE(game.player().isPlaying());

    game.player().play("open");
    game.run(1.0);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(game.star()) << "the loop has let go of the star";
    EXPECT_FALSE(game.player().isPlaying());
}

TEST_F(AnimationPlaying, ACallThatStopsTheClipEndsItAtOnce) {
    game.player().setEnabled(true);
    game.player().play("trap");
    game.run(1.0);
    EXPECT_EQ(opened, 0) << "the second call at the same time was not made";
    EXPECT_FALSE(game.player().isPlaying());
}

TEST_F(AnimationPlaying, ThePlayerEndsWithItsObject) {
    game.player().setEnabled(true);
    game.run(0.5);
    engine::destroy(game.object("Canvas/Chest"));
    game.run(1.0);
    EXPECT_EQ(opened, 0);
}

TEST(AnimationLoading, ABrokenClipIsALoadErrorNamingTheFileTheObjectAndTheClip) {
    AnimationGame game;
    struct Case {
        const char* clip;
        const char* error;
    };
    const Case cases[] = {
        {R"({"name": "a", "tracks": [{"path": "Cover", "keys": [{"at": 0, "active": true}]}]})",
         R"(clip "a": no object "Cover" under Canvas/Chest)"},
        {R"({"name": "a", "events": [{"at": 1, "call": "AnimProbe.onClosed"}]})",
         R"(unknown handler "AnimProbe.onClosed")"},
        {R"({"name": "a", "tracks": [{"keys": [{"at": 0, "sprite": "anim/none"}]}]})",
         R"(clip "a": picture "anim/none" does not exist)"},
        {R"({"name": "a", "tracks": [{"path": "Lid", "keys": [{"at": 0, "sprite": "anim/a"}]}]})",
         R"(clip "a": track "Lid" sets pictures, but Canvas/Chest/Lid has no Image)"},
        {R"({"name": "a", "tracks": [{"keys": [{"at": 1, "active": true}, {"at": 0.5, "active": false}]}]})",
         R"(clip "a": "at" 0.5 comes before the one above it)"},
        {R"({"name": "a", "tracks": [{"keys": [{"at": 0.5}]}]})",
         R"(clip "a": the key at 0.5 of track "" sets nothing)"},
        {R"({"name": "a", "tracks": [{"keys": [{"at": 0, "shown": true}]}]})",
         R"(clip "a": unknown key key "shown")"},
        {R"({"name": "a", "loop": true})", R"(clip "a": a loop needs a "length" above 0)"},
        {R"({"name": "a", "length": 0.5, "events": [{"at": 1, "call": "AnimProbe.onOpened"}]})",
         R"(clip "a": "length" 0.5 ends before its last key or event)"},
        {R"({"name": "a", "playOnEnable": true}, {"name": "b", "playOnEnable": true})",
         R"(clips "a" and "b" both play on enable)"},
        {R"({"name": "a"}, {"name": "a"})", R"(two clips are named "a")"},
        {R"({"tracks": []})", R"(a clip needs a "name")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        const std::string scene = R"({"objects": [{"name": "Canvas", "children": [
          {"name": "Chest", "components": [{"type": "Image"}, {"type": "AnimationPlayer", "clips": [)" +
                                  std::string(c.clip) + R"(]}], "children": [{"name": "Lid"}]},
          {"name": "Manager", "components": [{"type": "AnimProbe"}]}]}]})";
        const SceneBuild build = game.engine().loader().buildFromText("broken", scene, "broken.json");
        EXPECT_FALSE(build.scene);
        EXPECT_NE(build.error.find("broken.json: Canvas/Chest: AnimationPlayer.clips: "), std::string::npos)
            << build.error;
        EXPECT_NE(build.error.find(c.error), std::string::npos) << build.error;
    }
}
