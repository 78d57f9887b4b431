// Sharing results: the texts to the character in every language, the pictures copied to the data
// folder, and the web share pages the desktop opens.
#include "AdsTestGame.h"

#include "engine/platform/DesktopPlatform.h"
#include "screens/SocialManager.h"

#include <gtest/gtest.h>

using ads_test::AdsTestGame;

namespace {

// A run with the sharing manager and a share picture of each kind, its bytes naming it.
struct Sharing {
    AdsTestGame game;
    SocialManager* social = nullptr;

    Sharing() {
        for (const char* picture :
             {"out", "out_KO", "out_EN", "out_CN", "safe", "safe_KO", "safe_EN", "safe_CN"})
            game.writeFile(std::string("share/") + picture + ".png", picture);
        social = &game.engine()
                      .scenes()
                      .persistentScene()
                      .createObject("SocialManager")
                      .addComponent<SocialManager>();
    }
    const engine::FakePlatform::Share& lastShare() {
        game.game.frame();
        game.game.frame();
        EXPECT_FALSE(game.game.platform.shares.empty());
        return game.game.platform.shares.back();
    }
    std::string dataFile(std::string_view name) {
        std::ifstream in(game.engine().options().dataDir / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

// Records the addresses the share pages are opened at.
struct RecordingOpener final : engine::UrlOpener {
    std::vector<std::string> opened;
    void openUrl(const std::string& url) override { opened.push_back(url); }
};

} // namespace

TEST(Sharing, AKoreanGameOverOfStage12SharesItsTextAndTheKoreanPicture) {
    Sharing sharing;
    AdsTestGame::setLanguage("Korean");
    StageManager::StageNumber(12);
    const std::string text = "앱『칼퇴 작전』\n스테이지12탈출실패!\nDL→ https://store.test/ko";

    sharing.social->shareTwitterAtGameOver(3);
    const engine::FakePlatform::Share twitter = sharing.lastShare();
    EXPECT_EQ(twitter.text, text);
    EXPECT_FALSE(twitter.line);
    EXPECT_EQ(twitter.url, "");
    EXPECT_EQ(twitter.picturePath, (sharing.game.engine().options().dataDir / "GO.png").string());
    EXPECT_EQ(sharing.dataFile("GO.png"), "out_KO");
    EXPECT_EQ(SocialManager::sharePicture(TextLang::Korean, false), "/share/out_KO.png");

    sharing.social->shareLineAtGameOver(3);
    const engine::FakePlatform::Share line = sharing.lastShare();
    EXPECT_EQ(line.text, text);
    EXPECT_TRUE(line.line);
}

TEST(Sharing, TheSpecialStagesClearLabelsItselfPerLanguageAndService) {
    Sharing sharing;
    struct Case {
        TextLang lang;
        bool line;
        const char* text;
    };
    const Case cases[] = {
        {TextLang::English, true,
         "App『Clockout Caper』\nSP-Stage Clockout successful!\nDL→ https://store.test/en"},
        {TextLang::English, false,
         "App『Clockout Caper』\nSP-Stage  Clockout successful!\nDL→ https://store.test/en"},
        {TextLang::Korean, true, "앱『칼퇴 작전』\nSP스테이지탈출성공!\nDL→ https://store.test/ko"},
        {TextLang::Korean, false, "앱『칼퇴 작전』\nSP스테이지\u3000탈출성공!\nDL→ https://store.test/ko"},
        {TextLang::Japanese, true,
         "アプリ『ポンサボ日和！』\nSPステージ ポンサボ成功！\nDL→ https://store.test/ja"},
        {TextLang::Japanese, false,
         "アプリ『ポンサボ日和！』\nSPステージ ポンサボ成功！\nDL→ https://store.test/ja"},
        {TextLang::Chinese, true, "应用『准点开溜』\nSP关卡逃跑成功！\nDL→ https://store.test/zh"},
        {TextLang::Chinese, false, "应用『准点开溜』\nSP关卡逃跑成功！\nDL→ https://store.test/zh"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sharing.social->specialMessage(c.lang, c.line), c.text)
            << static_cast<int>(c.lang) << (c.line ? " LINE" : " Twitter");
}

TEST(Sharing, ARegularShareNamesTheStageAndItsOutcomePerLanguage) {
    Sharing sharing;
    struct Case {
        TextLang lang;
        int stage;
        bool cleared;
        const char* text;
    };
    const Case cases[] = {
        {TextLang::Japanese, 7, true,
         "アプリ『ポンサボ日和！』\nステージ7ポンサボ成功！\nDL→ https://store.test/ja"},
        {TextLang::Japanese, 7, false,
         "アプリ『ポンサボ日和！』\nステージ7ポンサボ失敗！\nDL→ https://store.test/ja"},
        {TextLang::English, 7, true,
         "App『Clockout Caper』\nStage7 Clockout successful!\nDL→ https://store.test/en"},
        {TextLang::English, 24, false,
         "App『Clockout Caper』\nStage24 Failed to clockout!\nDL→ https://store.test/en"},
        {TextLang::Korean, 3, true, "앱『칼퇴 작전』\n스테이지3탈출성공!\nDL→ https://store.test/ko"},
        {TextLang::Chinese, 10, false, "应用『准点开溜』\n关卡10逃跑失败！\nDL→ https://store.test/zh"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sharing.social->regularMessage(c.lang, c.stage, c.cleared), c.text) << c.stage;
}

TEST(Sharing, AClearSharesTheStageBeingPlayedNotTheClearPicturesNumber) {
    Sharing sharing;
    AdsTestGame::setLanguage("English");
    StageManager::StageNumber(11);
    sharing.social->shareLineAtClear(4);
    EXPECT_EQ(sharing.lastShare().text,
              "App『Clockout Caper』\nStage11 Clockout successful!\nDL→ https://store.test/en");
    sharing.social->shareTwitterAtClear(4);
    EXPECT_EQ(sharing.lastShare().picturePath, (sharing.game.engine().options().dataDir / "CL.png").string());
    EXPECT_EQ(sharing.dataFile("CL.png"), "safe_EN");
    // the ending shares the special stage with 25
    sharing.social->shareTwitterAtClear(25);
    EXPECT_EQ(sharing.lastShare().text,
              "App『Clockout Caper』\nSP-Stage  Clockout successful!\nDL→ https://store.test/en");
}

TEST(Sharing, AMissingPictureIsSharedAsAnEmptyFile) {
    Sharing sharing;
    AdsTestGame::setLanguage("Japanese");
    std::filesystem::remove(sharing.game.engine().options().assetRoot / "share" / "safe.png");
    sharing.social->shareTwitterAtClear(1);
    EXPECT_EQ(sharing.lastShare().text.substr(0, 9), "アプリ");
    EXPECT_TRUE(std::filesystem::exists(sharing.game.engine().options().dataDir / "CL.png"));
    EXPECT_EQ(sharing.dataFile("CL.png"), "");
}

TEST(Sharing, TheDesktopOpensTheWebSharePagesWithTheTextEncoded) {
    RecordingOpener opener;
    engine::WebShare share(opener);
    share.shareWithPicture("앱『칼퇴 작전』\n스테이지12탈출실패!\nDL→ https://store.test/ko", "",
                           "/data/GO.png");
    share.shareToLine("App『Clockout Caper』\nSP-Stage Clockout successful!\nDL→ https://store.test/en");
    EXPECT_EQ(
        opener.opened,
        (std::vector<std::string>{
            "https://twitter.com/intent/tweet?text="
            "%EC%95%B1%E3%80%8E%EC%B9%BC%ED%87%B4%20%EC%9E%91%EC%A0%84%E3%80%8F%0A%EC%8A%A4%ED%85%8C%EC%9D%B4"
            "%EC%A7%8012%ED%83%88%EC%B6%9C%EC%8B%A4%ED%8C%A8%21%0ADL%E2%86%92%20https%3A%2F%2Fstore.test%"
            "2Fko",
            "https://line.me/R/share?text="
            "App%E3%80%8EClockout%20Caper%E3%80%8F%0ASP-Stage%20Clockout%20successful%21%0ADL%E2%86%92%20"
            "https%3A%2F%2Fstore.test%2Fen"}));
}
