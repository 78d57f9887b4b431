// Change motions: a swapped, shown or hidden picture moves on screen and ends drawn exactly as
// it rests, while the object's picture, place, activity and taps are the new ones at once.
#include "../support/TestGame.h"

#include "engine/render/Renderer.h"
#include "engine/ui/ChangeMotion.h"
#include "engine/ui/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Sets the door's picture and hides the lamp while the scene starts, as stage scripts do.
class StartUpProbe : public Component {
    ENGINE_COMPONENT(StartUpProbe)
public:
    ObjectHandle door, lamp;
    static void describe(TypeBuilder<StartUpProbe>& t) {
        t.field("door", &StartUpProbe::door).field("lamp", &StartUpProbe::lamp);
    }
    void awake() override {
        door->getComponent<Image>()->setSprite({"m/closed"});
        lamp->hide();
    }
};
ENGINE_REGISTER_COMPONENT(StartUpProbe)

constexpr float SECONDS = 0.4f;

// A door (starts "m/ajar", set to "m/closed" at start-up) and a lamp hidden at start-up, both with
// the motion `kind` ("swing both": a pair of doors), switched off with `moves` false to draw the
// resting screen to compare with.
std::string sceneWith(const std::string& kind, bool moves = true) {
    const bool pair = kind == "swing both";
    const std::string motion = R"({"type": "ChangeMotion", "kind": ")" + kind.substr(0, kind.find(' ')) +
                               R"(", "seconds": 0.4, )" + (pair ? R"("side": "both", )" : "") +
                               R"("enabled": )" + (moves ? "true" : "false") + "}";
    return R"({"objects": [{"name": "Canvas", "rect": {"stretch": true}, "children": [
        {"name": "Room", "rect": {"stretch": true}, "children": [
          {"name": "Door", "rect": {"pos": [-200, 0], "size": [400, 600]},
           "components": [{"type": "Image", "sprite": "m/ajar"}, )" +
           motion + R"(]},
          {"name": "Lamp", "rect": {"pos": [300, 0], "size": [200, 200]},
           "components": [{"type": "Image", "sprite": "m/lamp"}, )" +
           motion + R"(]}]},
        {"name": "Manager", "components": [{"type": "StartUpProbe", "door": "Canvas/Room/Door",
                                             "lamp": "Canvas/Room/Lamp"}]}]}]})";
}

class MotionGame : public test_support::TestGame {
public:
    MotionGame() {
        start();
        const struct {
            const char* name;
            std::uint8_t r, g, b;
        } pictures[] = {{"m/closed", 200, 40, 40},
                        {"m/open", 40, 40, 200},
                        {"m/ajar", 40, 200, 40},
                        {"m/lamp", 230, 200, 60},
                        {"m/flap", 120, 60, 160}};
        for (const auto& p : pictures)
            writeSolid(p.name, p.r, p.g, p.b);
    }
    void open(const std::string& kind, bool moves = true) {
        load("motion", sceneWith(kind, moves));
        frame();
    }
    GameObject& door() { return at("Canvas/Room/Door"); }
    GameObject& lamp() { return at("Canvas/Room/Lamp"); }
    ChangeMotion& motionOf(GameObject& o) { return *o.getComponent<ChangeMotion>(); }
    void setPicture(GameObject& o, const std::string& path) { o.getComponent<Image>()->setSprite({path}); }
    std::vector<std::uint32_t> screen() {
        engine().draw();
        return engine().renderer().readCanvas().rgba;
    }
    // The screen as it rests once `change` has been made, drawn with the motions switched off.
    std::vector<std::uint32_t> restingScreen(const std::string& kind,
                                             const std::function<void(MotionGame&)>& change) {
        open(kind, false);
        change(*this);
        frame();
        return screen();
    }

private:
    void writeSolid(const std::string& name, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 60, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
        writeAsset(name + ".png");
        ASSERT_EQ(IMG_SavePNG(s, (assets() / (name + ".png")).c_str()), 0);
        SDL_FreeSurface(s);
    }
};

} // namespace

TEST(ChangeMotion, EveryKindMovesASwapAShowAndAHideAndEndsExactlyAtRest) {
    struct Change {
        const char* label;
        std::function<void(MotionGame&)> make;
        bool doorMoves; // else the lamp
    };
    const Change changes[] = {
        {"the door's picture swapped", [](MotionGame& g) { g.setPicture(g.door(), "m/open"); }, true},
        {"the lamp shown", [](MotionGame& g) { g.lamp().show(); }, false},
        {"the door hidden", [](MotionGame& g) { g.door().hide(); }, true},
    };
    MotionGame game;
    for (const char* kind : {"swing", "swing both", "slide", "rise", "pop", "fade", "drop"}) {
        for (const Change& change : changes) {
            SCOPED_TRACE(std::string(kind) + ": " + change.label);
            const auto resting = game.restingScreen(kind, change.make);
            game.open(kind);
            EXPECT_FALSE(game.motionOf(game.door()).isMoving())
                << "what the scene sets up at start does not move";
            EXPECT_FALSE(game.motionOf(game.lamp()).isMoving());
            const auto before = game.screen();
            const Vec2 place = game.door().transform().position();

            change.make(game);
            GameObject& moving = change.doorMoves ? game.door() : game.lamp();
            EXPECT_TRUE(game.motionOf(moving).isMoving());
            EXPECT_TRUE(game.screen() == before) << "the frame of the change still shows the old rest";
            game.run(SECONDS / 3);
            const auto midway = game.screen();
            EXPECT_TRUE(midway != before);
            EXPECT_TRUE(midway != resting);
            EXPECT_EQ(game.door().transform().position(), place) << "the motion only draws";
            if (moving.activeSelf())
                EXPECT_EQ(game.hitAt("Canvas/Room/Door"), "Canvas/Room/Door") << "a tap lands as at rest";
            else
                EXPECT_EQ(game.hitAt("Canvas/Room/Door"), "") << "a hidden door takes no tap while it goes";

            game.run(SECONDS * 2 / 3);
            EXPECT_FALSE(game.motionOf(moving).isMoving());
            EXPECT_TRUE(game.screen() == resting);
        }
    }
}

TEST(ChangeMotion, AChangeBackMidMotionTurnsRoundWhereItIsAndAnotherStartsFromTheNewRest) {
    MotionGame game;
    const auto closed = game.restingScreen("slide", [](MotionGame&) {});
    const auto ajar = game.restingScreen("slide", [](MotionGame& g) { g.setPicture(g.door(), "m/ajar"); });
    game.open("slide");

    game.setPicture(game.door(), "m/open");
    game.run(SECONDS / 2);
    const auto midway = game.screen();
    game.setPicture(game.door(), "m/closed");
    EXPECT_TRUE(game.screen() == midway) << "no jump where it turns";
    game.run(SECONDS / 4);
    EXPECT_TRUE(game.motionOf(game.door()).isMoving());
    game.run(SECONDS / 4);
    EXPECT_FALSE(game.motionOf(game.door()).isMoving()) << "back in the time it had come";
    EXPECT_TRUE(game.screen() == closed);

    // the first picture is home: a change away from it and then to a third picture
    game.setPicture(game.door(), "m/open");
    game.run(SECONDS / 2);
    game.setPicture(game.door(), "m/ajar");
    game.run(SECONDS * 3 / 4);
    EXPECT_TRUE(game.motionOf(game.door()).isMoving()) << "the new change takes its whole time";
    game.run(SECONDS / 4);
    EXPECT_TRUE(game.screen() == ajar);
}

TEST(ChangeMotion, HiddenMidMotionItLeavesFromWhatItShowsAndAHiddenParentEndsItAtOnce) {
    MotionGame game;
    const auto noDoor = game.restingScreen("swing", [](MotionGame& g) { g.door().hide(); });
    const auto empty = game.restingScreen("swing", [](MotionGame& g) { g.at("Canvas/Room").hide(); });
    const auto openAtRest =
        game.restingScreen("swing", [](MotionGame& g) { g.setPicture(g.door(), "m/open"); });

    game.open("swing");
    game.setPicture(game.door(), "m/open");
    game.run(SECONDS / 2);
    game.door().hide();
    EXPECT_FALSE(game.door().activeInHierarchy());
    EXPECT_TRUE(game.motionOf(game.door()).isLeaving());
    game.run(SECONDS / 2);
    EXPECT_TRUE(game.screen() != noDoor) << "still folding away";
    game.run(SECONDS / 2);
    EXPECT_TRUE(game.screen() == noDoor);
    game.door().show();
    game.run(SECONDS);
    EXPECT_TRUE(game.screen() == openAtRest) << "shown again, it comes back with the picture it was given";

    game.setPicture(game.door(), "m/closed");
    game.run(SECONDS / 2);
    game.at("Canvas/Room").hide();
    EXPECT_FALSE(game.motionOf(game.door()).isMoving());
    EXPECT_TRUE(game.screen() == empty) << "nothing lingers of a room that went";
}

TEST(ChangeMotion, WhatComesAndGoesInsideASwingingDoorIsBehindItsLeafWhatStaysIsInFront) {
    // a door hinged on its left with a lamp inside that its opening shows, and a sign hung in front
    const std::string scene = R"({"objects": [{"name": "Canvas", "rect": {"stretch": true}, "children": [
        {"name": "Room", "rect": {"stretch": true}, "children": [
          {"name": "Door", "rect": {"pos": [-200, 0], "size": [400, 600]},
           "components": [{"type": "Image", "sprite": "m/closed"},
                          {"type": "ChangeMotion", "kind": "swing", "seconds": 0.4}]},
          {"name": "Lamp", "active": false, "rect": {"pos": [-200, 0], "size": [200, 200]},
           "components": [{"type": "Image", "sprite": "m/lamp"},
                          {"type": "ChangeMotion", "kind": "pop", "seconds": 0.4}]},
          {"name": "Sign", "rect": {"pos": [-300, 200], "size": [60, 60]},
           "components": [{"type": "Image", "sprite": "m/ajar"}]},
          {"name": "Flap", "active": false, "rect": {"pos": [-200, -150], "size": [200, 100]},
           "components": [{"type": "Image", "sprite": "m/flap"},
                          {"type": "ChangeMotion", "kind": "swing", "side": "top", "seconds": 0.4}]}]}]}]})";
    const auto openByPicture = [](MotionGame& g) {
        g.setPicture(g.door(), "m/open");
        g.lamp().show();
    };
    // a flap inside that swings down as the door opens: its leaf goes under the door's
    const auto openWithFlap = [&](MotionGame& g) {
        openByPicture(g);
        g.at("Canvas/Room/Flap").show();
    };
    const struct {
        const char* how;
        std::function<void(MotionGame&)> before, change;
        bool lampBeside; // the lamp shows fully where the leaf has gone
    } cases[] = {
        {"opened: the door's picture swapped for the open one", nullptr, openByPicture, true},
        {"opened with a flap swinging inside", nullptr, openWithFlap, true},
        {"opened: the shut door hidden", nullptr,
         [](MotionGame& g) {
             g.door().hide();
             g.lamp().show();
         },
         true},
        {"shut again, the lamp hidden", openByPicture,
         [](MotionGame& g) {
             g.setPicture(g.door(), "m/closed");
             g.lamp().hide();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        MotionGame game;
        game.load("cupboard", scene);
        game.frame();
        if (c.before) {
            c.before(game);
            game.run(SECONDS * 2);
        }
        c.change(game);
        game.run(SECONDS / 2); // the leaf, on the door from x 140 to 540, spans x 140 to 340
        game.engine().draw();
        const CanvasPixels canvas = game.engine().renderer().readCanvas();
        for (const int y : {960, 840}) { // on the lamp, on the flap's unfolded half
            const CanvasPixels::Pixel onLeaf = canvas.at(290, y);
            EXPECT_EQ(onLeaf.r, 200) << "the leaf is in front of what swings in at y " << y;
            EXPECT_EQ(onLeaf.b, 40);
        }
        const CanvasPixels::Pixel sign = canvas.at(240, 1160);
        EXPECT_EQ(sign.g, 200) << "the sign stays in front of the leaf";
        EXPECT_EQ(sign.r, 40);
        if (c.lampBeside) {
            const CanvasPixels::Pixel beside = canvas.at(390, 960);
            EXPECT_EQ(beside.r, 230) << "the lamp shows where the leaf has gone";
            EXPECT_EQ(beside.b, 60);
        }
    }
}
