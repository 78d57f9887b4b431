// The music manager's cross-fades, its single instance across scenes and the sound switch.
#include "SoundTestGame.h"

#include "sound/BgmManager.h"
#include "sound/SoundControl.h"

#ifdef CC_DEBUG_BUILD
#include "engine/scene/CanvasSpace.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using sound_test::SoundTestGame;

namespace {

constexpr const char* X = "BGM192_take2";
constexpr const char* A = "s_SP_dungeon";
constexpr const char* B = "s_END";

std::string managerScene(const std::string& settings) {
    return R"({"objects": [{"name": "BgmManager", "components": [{"type": "BgmManager", "DebugMode": false)" +
           settings + "}]}]}";
}

struct Music : ::testing::Test {
    SoundTestGame game;
    BgmManager* bgm = nullptr;

    void SetUp() override {
        if (!game.hasClips()) GTEST_SKIP() << "sox is needed to make the test clips";
        game.load("title", managerScene(""));
        bgm = BgmManager::Instance();
        ASSERT_NE(bgm, nullptr);
    }
    BgmManager::MusicSource& source(int i) { return *bgm->AudioSources[i]; }
    float volume(int i) { return source(i).source.volume(); }
    // The tune heard on a source now, or "" when it is silent.
    std::string heardOn(int i) {
        if (!source(i).source.isPlaying()) return "";
        const std::string& path = source(i).clip.assetPath();
        return path.substr(path.rfind('/') + 1);
    }
    // X on the first source at full volume.
    void playXToTheEnd() {
        BgmManager::Play(X);
        game.run(2.1);
        ASSERT_EQ(heardOn(0), X);
        ASSERT_EQ(volume(0), 1.0f);
    }
};

TEST_F(Music, StartsWithTwoSilentLoopingSourcesAndEveryTuneOfTheFolder) {
    ASSERT_EQ(bgm->AudioSources.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(volume(i), 0.0f);
        EXPECT_TRUE(source(i).source.loop());
    }
    EXPECT_EQ(bgm->AudioClipDict.size(), 3u);
    EXPECT_EQ(BgmManager::currentTuneName(), "none");

    BgmManager::Play("no_such_tune");
    EXPECT_EQ(bgm->CurrentAudioSource, nullptr);
    EXPECT_TRUE(game.played().empty());
}

TEST_F(Music, PlayingTheCurrentTuneChangesNothingEvenMidFadeIn) {
    BgmManager::Play(X);
    game.run(0.5);
    const float reached = volume(0);
    EXPECT_NEAR(reached, 0.25f, 0.01f);
    BgmManager::Play(X);
    EXPECT_EQ(game.played().size(), 1u);
    EXPECT_EQ(bgm->CurrentAudioSource, &source(0));
    game.run(0.5);
    EXPECT_NEAR(volume(0), 0.5f, 0.01f); // the same fade went on
    EXPECT_EQ(BgmManager::currentTuneName(), X);
}

TEST_F(Music, ASecondChangeMidFadeFadesBothFromWhereTheyWere) {
    playXToTheEnd();
    BgmManager::Play(A); // X fades out on source 0, A in on source 1
    game.run(0.5);
    const float xReached = volume(0);
    const float aReached = volume(1);
    EXPECT_NEAR(xReached, 0.75f, 0.01f);
    EXPECT_NEAR(aReached, 0.25f, 0.01f);

    BgmManager::Play(B);
    EXPECT_EQ(bgm->CurrentAudioSource, &source(0));
    EXPECT_EQ(heardOn(0), B); // in X's place
    EXPECT_EQ(volume(0), xReached);
    EXPECT_EQ(heardOn(1), A);
    game.run(0.5);
    EXPECT_NEAR(volume(0), xReached + 0.25f * (1.0f - xReached), 0.01f);
    EXPECT_NEAR(volume(1), aReached * 0.75f, 0.01f);
    game.run(1.6);
    EXPECT_EQ(volume(0), 1.0f);
    EXPECT_EQ(heardOn(1), "");
    EXPECT_EQ(BgmManager::currentTuneName(), B);
}

TEST_F(Music, AtHalfOverlapTheNewTuneStartsWhenTheOldOneIsHalfwayDown) {
    playXToTheEnd();
    bgm->CrossFadeRatio = 0.5f;
    BgmManager::Play(A);
    EXPECT_EQ(BgmManager::currentTuneName(), A); // due to start
    game.run(59.0 / 60.0);
    EXPECT_EQ(heardOn(1), "");
    game.frame(); // 1 s after Play
    EXPECT_EQ(heardOn(1), A);
    EXPECT_NEAR(volume(0), 0.5f, 0.01f);
    EXPECT_EQ(volume(1), 0.0f);
}

TEST_F(Music, StoppingAtOnceDuringTheDelayKeepsTheNewTuneFromEverStarting) {
    playXToTheEnd();
    bgm->CrossFadeRatio = 0.0f;
    BgmManager::Play(A);
    game.run(1.0);
    BgmManager::StopImmediately();
    EXPECT_EQ(BgmManager::currentTuneName(), "none");
    EXPECT_EQ(bgm->CurrentAudioSource, nullptr);
    game.run(3.0);
    EXPECT_EQ(game.played().size(), 1u); // X only
    EXPECT_TRUE(game.heard().empty());

    BgmManager::Play(B); // no current source: the first one again
    EXPECT_EQ(bgm->CurrentAudioSource, &source(0));
}

TEST_F(Music, StopFadesTheCurrentTuneOutAndKeepsItsSource) {
    playXToTheEnd();
    BgmManager::Stop();
    game.run(1.0);
    EXPECT_NEAR(volume(0), 0.5f, 0.01f);
    EXPECT_EQ(BgmManager::currentTuneName(), X);
    game.run(1.1);
    EXPECT_EQ(heardOn(0), "");
    EXPECT_EQ(bgm->CurrentAudioSource, &source(0));
    EXPECT_EQ(BgmManager::currentTuneName(), "none");
}

TEST_F(Music, TheSwitchSilencesPlayAndTurningItOnStartsTheMainTune) {
    SoundControl::disableSoundConfig();
    EXPECT_EQ(game.store().getInt("SOUND_CONFIG"), 1);
    BgmManager::Play(A);
    EXPECT_EQ(BgmManager::currentTuneName(), "none");
    EXPECT_TRUE(game.played().empty());

    SoundControl::enableSoundConfig();
    EXPECT_EQ(game.store().getInt("SOUND_CONFIG"), 0);
    ASSERT_EQ(game.played().size(), 2u);
    EXPECT_EQ(game.played()[0].assetPath, "Sound/SE/stage/s_OK"); // heard, though sound was off before
    EXPECT_EQ(BgmManager::currentTuneName(), X);

    SoundControl::disableSoundConfig(); // stops the music at once
    EXPECT_EQ(BgmManager::currentTuneName(), "none");
    EXPECT_TRUE(game.heard().empty() || game.heard().front().assetPath == "Sound/SE/stage/s_OK");

    SoundControl::enableSoundConfigSpDungeon();
    EXPECT_EQ(game.played().back().assetPath, "Audio/BGM/s_SP_dungeon");
    EXPECT_EQ(game.played()[game.played().size() - 2].assetPath, "Sound/SE/stage/s_SP_OK");
}

TEST_F(Music, OneManagerServesTheWholeRun) {
    BgmManager::Play(X);
    game.load("select", managerScene(R"(, "TimeToFade": 5)"));
    game.frame();
    EXPECT_EQ(BgmManager::Instance(), bgm);
    EXPECT_EQ(bgm->TimeToFade, 2.0f);
    EXPECT_EQ(game.engine().scenes().findAllNamed("BgmManager").size(), 1u);
    EXPECT_EQ(BgmManager::currentTuneName(), X);
}

#ifdef CC_DEBUG_BUILD
TEST(MusicOverlay, ListsTheTunesAndPlaysThemFromItsButtons) {
    SoundTestGame game;
    if (!game.hasClips()) GTEST_SKIP() << "sox is needed to make the test clips";
    game.load("title", R"({"objects": [{"name": "BgmManager", "rect": {"pos": [300, -200], "size": [50, 50]},
                            "components": [{"type": "BgmManager"}]}]})");
    BgmManager::Play(X);
    game.frame();

    std::vector<std::string> texts;
    engine::Button* playEnd = nullptr;
    game.engine().scenes().visit([&](engine::GameObject& object) {
        if (auto* text = object.getComponent<engine::Text>()) texts.push_back(text->getText());
        if (auto* button = object.getComponent<engine::Button>();
            button && !button->onClick.empty() && button->onClick[0].argument == B)
            playEnd = button;
        return true;
    });
    for (const char* wanted : {"BGM Manager(Debug Mode)", "Target Volume : 1.00", "Crossfade Ratio : 1.00",
                               "[X] BGM192_take2", "[_] s_END", "Stop Immediately"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), wanted), texts.end()) << wanted;
    // screen points from the top-left corner, whatever the manager's own rectangle
    const engine::Rect box = game.engine().scenes().find("Box")->transform().worldBounds();
    EXPECT_NEAR(box.min.x, 10.0f, 0.01f);
    EXPECT_NEAR(box.max.y, engine::canvasSize().y - 10.0f, 0.01f);
    EXPECT_NEAR(box.size().y, 150.0f + 25.0f * 3, 0.01f);

    ASSERT_NE(playEnd, nullptr);
    playEnd->tap();
    EXPECT_EQ(BgmManager::currentTuneName(), B);
}
#endif

} // namespace
