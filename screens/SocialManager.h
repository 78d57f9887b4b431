// Sharing a result: a cleared stage, a failed one, or the special stage, as a text naming the game,
// the stage, the outcome and the store page, to Twitter with a picture or to LINE as text.
#pragma once

#include "core/ResultSharing.h"
#include "engine/scene/SingletonComponent.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Sequence.h"
#include "text/LangTexts.h"

#include <string>
#include <string_view>

class SocialManager : public engine::SingletonComponent<SocialManager>, public ResultSharing {
    ENGINE_COMPONENT(SocialManager)
public:
    static constexpr std::string_view SUCCESS_JP = "成功！";
    static constexpr std::string_view FAIL_JP = "失敗！";
    // Where the share pictures are written in the data folder, each share replacing the last.
    static constexpr std::string_view CLEAR_PICTURE_FILE = "CL.png";
    static constexpr std::string_view GAME_OVER_PICTURE_FILE = "GO.png";

    // The texts, fixed when the manager is made.
    std::string shareText1 = "アプリ『ポンサボ日和！』\nステージ";
    std::string shareText2 = "ポンサボ";
    std::string shareText1_CN = "应用『准点开溜』\n关卡";
    std::string shareText2_CN = "逃跑";
    std::string shareTextSuccess_CN = "成功！";
    std::string shareTextFail_CN = "失败！";
    std::string shareText1_KO = "앱『칼퇴 작전』\n스테이지";
    std::string shareText2_KO = "탈출";
    std::string shareTextSuccess_KO = "성공!";
    std::string shareTextFail_KO = "실패!";
    std::string shareText1_EN = "App『Clockout Caper』\nStage";
    std::string shareText2_EN = " ";
    std::string shareTextSuccess_EN = "Clockout successful!";
    std::string shareTextFail_EN = "Failed to clockout!";
    std::string shareText3 = "\nDL→ ";
    std::string shareText3iOS = "\nDL→"; // kept for the other platform's text, which no share uses
    std::string shareTextSpPre_JP = "アプリ『ポンサボ日和！』\n";
    std::string shareTextSpPre_CN = "应用『准点开溜』\n";
    std::string shareTextSpPre_KO = "앱『칼퇴 작전』\n";
    std::string shareTextSpPre_EN = "App『Clockout Caper』\n";
    // The game's store page per language, from the deployment settings.
    std::string androidAppUrl, androidAppUrl_CN, androidAppUrl_KO, androidAppUrl_EN;
    std::string iosAppUrl, iosAppUrl_CN, iosAppUrl_KO, iosAppUrl_EN;

    static void describe(engine::TypeBuilder<SocialManager>& t);

    // Run the shares as timed sequences of the manager. `id` is a clear image number, or 25 for the
    // special stage (the only value that changes the text); a game over's `id` is not used.
    void shareTwitterAtClear(int id) override;
    void shareLineAtClear(int id) override;
    void shareTwitterAtGameOver(int id) override;
    void shareLineAtGameOver(int id) override;

    engine::Sequence doTwitterShareClear(int id);
    engine::Sequence doLineShareClear(int id);
    engine::Sequence doTwitterShareGO(int id);
    engine::Sequence doLineShareGO(int id);

    // The store page of the current language.
    std::string getAppUrl() const;
    std::string getLineShareText3() const { return shareText3; }
    // Logs a share facility's result (0 success, 1 not available, 2 error).
    void OnResult(int result);
    // Logs the operating system and gives -1.
    float GetiOSVersion() const;

    // The texts of a share in a language: a regular clear or game over of `stage`, and the
    // special stage's clear (its label differs between Twitter and LINE).
    std::string regularMessage(TextLang lang, int stage, bool cleared) const;
    std::string specialMessage(TextLang lang, bool toLine) const;
    // The share picture of a language in the raw asset folder ("/share/out_KO.png").
    static std::string sharePicture(TextLang lang, bool cleared);

    // Takes the store pages from the settings; the run's manager survives scene loads.
    void awake() override;

private:
    std::string appUrl(TextLang lang) const;
    std::string clearMessage(int id, bool toLine) const;
    std::string gameOverMessage() const;
    // Copies the language's picture into the data folder and gives the copy's path.
    static std::string copyPicture(bool cleared, std::string_view file);
};
