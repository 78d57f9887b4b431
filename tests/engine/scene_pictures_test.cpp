// Pictures live as long as the scenes that show them: a scene's go when it is replaced, but those
// of an object that survives the load stay loaded, and are not decoded again on the next frame.
#include "../support/TestGame.h"

#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class TwoScenes : public test_support::TestGame {
public:
    TwoScenes() {
        start();
        writePicture("pics/splash");
        writePicture("pics/room");
        writeScene("start", R"({"objects": [
          {"name": "Splash", "rect": {"stretch": true}, "components": [{"type": "Image", "sprite": "pics/splash"}]},
          {"name": "Room", "rect": {"stretch": true}, "components": [{"type": "Image", "sprite": "pics/room"}]}]})");
        writeScene("title", R"({"objects": []})");
        open("start");
    }
};

} // namespace

TEST(ScenePictures, ASurvivingObjectKeepsItsPicturesAcrossALoad) {
    for (const bool survives : {true, false}) {
        SCOPED_TRACE(survives ? "surviving" : "of the old scene");
        TwoScenes game;
        game.engine().draw();
        ASSERT_EQ(game.engine().renderer().textures().heldCount(), 2u);
        if (survives) game.at("Splash").markSurviveSceneLoads();
        // before a frame draws (and would load the splash again)
        ASSERT_TRUE(game.engine().scenes().loadSceneNow("title"));
        EXPECT_EQ(game.engine().renderer().textures().heldCount(), survives ? 1u : 0u)
            << "the old scene's room goes, the surviving splash stays";
    }
}
