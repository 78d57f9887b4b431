// What opens only once in stages 7 and 8, tapped again where the playscripts' centre taps cannot
// reach (the edge of a locker or a wall, beside what now covers its middle): one sound, one picture.
#include "StageTestGame.h"

#include "stages/Stage7Action.h"
#include "stages/Stage8Action.h"

#include <gtest/gtest.h>

#include <functional>

using stage_test::StageTestGame;

namespace {

struct Case {
    const char* scene;
    const char* sound;
    int times; // the sound's plays in all, the first tap on each thing opened counted once
    const char* object;
    const char* picture;
    std::function<void(engine::GameObject& manager)> tapTwice;
};

void lockerTwice(engine::GameObject& m) {
    m.getComponent<Stage7Action>()->onOpenLocker3();
    m.getComponent<Stage7Action>()->onOpenLocker3();
}

} // namespace

TEST(OpensOnce, ASecondTapOnWhatHasOpenedPlaysNothingAndChangesNothing) {
    const Case cases[] = {
        {"stage7", "s_locker", 1, "Canvas/Room/object_locker3", "stage/stage7/locker3_open", lockerTwice},
        {"stage7", "s_poster", 1, "Canvas/Room/object_locker3", "stage/stage7/locker3_poster",
         [](engine::GameObject& m) {
             lockerTwice(m);
             m.getComponent<Stage7Action>()->onTapPoster();
             m.getComponent<Stage7Action>()->onTapPoster();
         }},
        {"stage8", "s_poster", 1, "Canvas/Room/object_wall1", "stage/stage8/wall_bare",
         [](engine::GameObject& m) {
             m.getComponent<Stage8Action>()->onOpenWall1();
             m.getComponent<Stage8Action>()->onOpenWall1();
         }},
        {"stage8", "s_poster", 1, "Canvas/Room/object_wall2", "stage/stage8/wall_bare",
         [](engine::GameObject& m) {
             m.getComponent<Stage8Action>()->onOpenWall2();
             m.getComponent<Stage8Action>()->onOpenWall2();
         }},
        {"stage8", "s_poster", 2, "Canvas/Room/object_poster", "stage/stage8/poster_torn",
         [](engine::GameObject& m) {
             m.getComponent<Stage8Action>()->onOpenWall2();
             m.getComponent<Stage8Action>()->onTapPoster();
             m.getComponent<Stage8Action>()->onTapPoster();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.object);
        StageTestGame game{StageTestGame::Assets::Game};
        game.open(c.scene);
        c.tapTwice(game.object("StageHud/Manager"));
        EXPECT_EQ(game.played(c.sound), c.times);
        EXPECT_EQ(game.picture(c.object).path, c.picture);
    }
}
