// The effect table, the voices' volume factors and their release, the sound switch, and the instance
// that lives and ends with its scene.
#include "SoundTestGame.h"

#include "sound/SEConst.h"
#include "sound/SoundControl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using sound_test::SoundTestGame;

namespace {

constexpr const char* EMPTY_SCENE = R"({"objects": []})";
constexpr float FACTORS[] = {2.0f,    -1.592f, 1.267f,  -1.008f, 0.803f,
                             -0.639f, 0.509f,  -0.405f, 0.322f,  -0.256f};

TEST(SoundVoices, TenVoicesFromTwoSettleOnANegativeRateAfterEightSteps) {
    const SoundControl::AudioClipInfo info("Sound/SE/stage/s_OK", "s_OK", 10, 2.0f);
    // a seventh or ninth step would land at -0.79720 or about -0.79593
    EXPECT_NEAR(info.attenuate, -0.79593575f, 1e-6f);
    ASSERT_EQ(info.stockList.size(), 10u);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(info.stockList.at(k).index, k);
        EXPECT_NEAR(info.stockList.at(k).volume, FACTORS[k], 5e-4f) << "voice " << k;
    }
    EXPECT_EQ(info.stockList.at(0).volume, 2.0f);

    const SoundControl::AudioClipInfo plain("Sound/SE/stage/s_OK", "s_OK");
    EXPECT_EQ(plain.maxSENum, 10);
    EXPECT_EQ(plain.initVolume, 1.0f);
    EXPECT_TRUE(plain.stockList.empty());
    EXPECT_TRUE(SoundControl::AudioClipInfo("a", "a", 0, 2.0f).stockList.empty());
}

TEST(SoundVoices, NewtonMethodTestsBeforeEachStepAndStopsAtTheStepLimit) {
    int evaluations = 0;
    const auto f = [&evaluations](float p) {
        ++evaluations;
        return p * p - 2.0f;
    };
    const auto df = [](float p) { return 2.0f * p; };
    EXPECT_NEAR(SoundControl::NewtonMethod::run(f, df, 1.0f, 100), std::sqrt(2.0f), 1e-5f);

    evaluations = 0;
    EXPECT_EQ(SoundControl::NewtonMethod::run(f, df, 1.0f, 1), 1.5f); // one step, no test after it
    EXPECT_EQ(evaluations, 1);

    evaluations = 0;
    EXPECT_EQ(SoundControl::NewtonMethod::run(f, df, std::sqrt(2.0f), 100), std::sqrt(2.0f));
    EXPECT_EQ(evaluations, 1); // already a root: no step at all
}

TEST(SoundTable, HoldsSixtyEightEntriesWithTheBlankKeysOnBlanklessAssets) {
    const SoundControl sound;
    EXPECT_EQ(sound.audioClips.size(), 68u);
    const auto& spOk = sound.audioClips.at(std::string(SEConst::s_SP_OK));
    EXPECT_EQ(spOk.resourceName, "Sound/SE/stage/s_SP_OK");
    EXPECT_EQ(spOk.name, "s_SP_OK");
    EXPECT_EQ(sound.audioClips.count("s_SP_OK"), 0u);
    EXPECT_EQ(sound.audioClips.at("s_SP_hole").resourceName, "Sound/SE/stage/s_SP_hole");
    EXPECT_EQ(sound.audioClips.at("s_ani3_4").resourceName, "Sound/SE/anime/s_ani3_4");
    EXPECT_EQ(sound.audioClips.at("s_scream").resourceName, "Sound/SE/stage/s_scream");

    EXPECT_EQ(SoundControl::soundKeyOf("Sound/SE/stage/s_SP_OK"), "s_SP_OK ");
    EXPECT_EQ(SoundControl::soundKeyOf("/Sound/SE/anime/s_ani1.ogg"), "s_ani1");
    EXPECT_EQ(SoundControl::soundKeyOf("Audio/BGM/s_END"), "s_END");
}

struct SoundPlay : ::testing::Test {
    SoundTestGame game;
    SoundControl* sound = nullptr;

    void SetUp() override {
        if (!game.hasClips()) GTEST_SKIP() << "sox is needed to make the test clips";
        game.load("room", EMPTY_SCENE);
        sound = SoundControl::Instance();
        ASSERT_NE(sound, nullptr);
    }
    SoundControl::AudioClipInfo& entry(std::string_view key) { return sound->audioClips.find(key)->second; }
    std::vector<int> busyVoices(std::string_view key) {
        std::vector<int> indices;
        for (const auto& voice : entry(key).playingList)
            indices.push_back(voice.index);
        return indices;
    }
};

TEST_F(SoundPlay, ElevenQuickPlaysGetTheTenFactorsAndThenSilence) {
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(sound->playSE(SEConst::s_door_open, false));
    EXPECT_TRUE(sound->playSE(SEConst::s_door_open, false)); // found, but no voice is free
    ASSERT_EQ(game.played().size(), 10u);

    const auto& busy = entry(SEConst::s_door_open).playingList;
    ASSERT_EQ(busy.size(), 10u);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(busy[k].index, k);
        EXPECT_NEAR(busy[k].volume, FACTORS[k], 5e-4f);
        // heard at the factor's size, never above full volume
        EXPECT_NEAR(game.played()[k].volume, std::min(std::fabs(FACTORS[k]), 1.0f), 5e-4f);
        EXPECT_EQ(game.played()[k].assetPath, "Sound/SE/stage/s_door_open");
    }
    EXPECT_TRUE(entry(SEConst::s_door_open).stockList.empty());
}

TEST_F(SoundPlay, AVoiceIsFreeAgainATenthOfTheClipAfterItsPlay) {
    sound->playSE(SEConst::s_OK, false); // voice 0, busy for 0.1 s
    game.run(0.05);
    sound->playSE(SEConst::s_OK, false); // voice 0 still busy: voice 1
    EXPECT_EQ(busyVoices(SEConst::s_OK), (std::vector<int>{0, 1}));

    game.run(0.07); // 0.12 s after the first play, 0.07 s after the second
    EXPECT_EQ(busyVoices(SEConst::s_OK), (std::vector<int>{1}));
    sound->playSE(SEConst::s_OK, false);
    EXPECT_EQ(busyVoices(SEConst::s_OK), (std::vector<int>{1, 0}));
    EXPECT_EQ(entry(SEConst::s_OK).playingList.back().volume, 2.0f);
    EXPECT_NEAR(entry(SEConst::s_OK).clip.seconds(), sound_test::CLIP_SECONDS, 0.01);
}

TEST_F(SoundPlay, WithTheSwitchOffNothingIsLoadedCreatedOrPlayed) {
    game.store().setInt("SOUND_CONFIG", 1);
    EXPECT_FALSE(SoundControl::isSoundEnabled());
    EXPECT_FALSE(sound->playSE(SEConst::s_OK, false));
    EXPECT_TRUE(game.played().empty());
    EXPECT_TRUE(entry(SEConst::s_OK).clip.empty());
    EXPECT_TRUE(entry(SEConst::s_OK).playingList.empty());
    EXPECT_FALSE(sound->soundPlayerObj);
    EXPECT_EQ(sound->audioSource, nullptr);
    sound->StopSE(); // no source yet: nothing to stop, and no crash

    game.store().setInt("SOUND_CONFIG", 0);
    EXPECT_TRUE(sound->playSE(SEConst::s_OK, false));
    EXPECT_TRUE(sound->soundPlayerObj);
    EXPECT_EQ(sound->soundPlayerObj->name(), "SoundControl");
}

TEST_F(SoundPlay, OnlyTableKeysPlayAndTheSpecialStageKeysKeepTheirBlank) {
    EXPECT_FALSE(sound->playSE("s_SP_OK", false));
    EXPECT_FALSE(sound->playSE("s_cl7", false)); // clear image 7 shares s_cl6_7_11
    EXPECT_TRUE(game.played().empty());

    EXPECT_TRUE(sound->playSE("s_SP_OK ", false));
    ASSERT_EQ(game.played().size(), 1u);
    EXPECT_EQ(game.played()[0].assetPath, "Sound/SE/stage/s_SP_OK");
    EXPECT_EQ(SoundControl::soundKeyOf(game.played()[0].assetPath), "s_SP_OK ");
}

TEST_F(SoundPlay, ALoopedPlayLoopsUntilStoppedAndLeavesOneShotsOneShot) {
    sound->playSE(SEConst::s_door_open, true);
    sound->playSE(SEConst::s_OK, false);
    ASSERT_EQ(game.played().size(), 2u);
    EXPECT_TRUE(game.played()[0].loop);
    EXPECT_EQ(game.played()[0].volume, 1.0f); // the source's own volume, not the voice's factor
    EXPECT_FALSE(game.played()[1].loop);
    EXPECT_TRUE(sound->audioSource->loop()); // the flag stays set

    game.run(3.0);
    ASSERT_EQ(game.heard().size(), 1u);
    EXPECT_EQ(game.heard()[0].assetPath, "Sound/SE/stage/s_door_open");
    sound->StopSE();
    EXPECT_TRUE(game.heard().empty());
}

TEST_F(SoundPlay, ADelayedPlayReadsTheSwitchWhenItIsDue) {
    engine::startSequence(*sound, SoundControl::playDelayedSE(std::string(SEConst::s_door_open), 0.5f));
    engine::startSequence(*sound, SoundControl::playDelayedSE(std::string(SEConst::s_OK), 1.0f));
    game.run(0.45);
    EXPECT_TRUE(game.played().empty());
    game.run(0.1);
    ASSERT_EQ(game.played().size(), 1u);
    game.store().setInt("SOUND_CONFIG", 1);
    game.run(1.0);
    EXPECT_EQ(entry(SEConst::s_OK).playingList.size(), 0u);
    EXPECT_EQ(game.played().size(), 1u);
}

TEST_F(SoundPlay, TheInstanceEndsWithItsSceneAndTheNextSceneBuildsAFreshOne) {
    sound->playSE(SEConst::s_OK, false);
    EXPECT_EQ(game.engine().scenes().find("SoundControl")->getComponent<SoundControl>(), sound);
    game.load("next", EMPTY_SCENE);
    EXPECT_EQ(game.engine().scenes().find("SoundControl"), nullptr);

    SoundControl* fresh = SoundControl::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->audioClips.find(SEConst::s_OK)->second.playingList.empty());
    EXPECT_EQ(fresh->gameObject().scene(), game.engine().scenes().activeScene());
}

} // namespace
