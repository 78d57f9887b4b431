#include "screens/SocialManager.h"

#include "ads/DeploymentSettings.h"
#include "core/StageManager.h"
#include "engine/Engine.h"
#include "text/Const.h"
#include "text/LocalizeUtil.h"

#include <fstream>

void SocialManager::describe(engine::TypeBuilder<SocialManager>& t) {
    t.handler("shareTwitterAtClear", &SocialManager::shareTwitterAtClear)
        .handler("shareLineAtClear", &SocialManager::shareLineAtClear)
        .handler("shareTwitterAtGameOver", &SocialManager::shareTwitterAtGameOver)
        .handler("shareLineAtGameOver", &SocialManager::shareLineAtGameOver);
}

void SocialManager::awake() {
    const DeploymentSettings& settings = DeploymentSettings::current();
    androidAppUrl = settings.gameStorePage.japanese;
    androidAppUrl_CN = settings.gameStorePage.chinese;
    androidAppUrl_KO = settings.gameStorePage.korean;
    androidAppUrl_EN = settings.gameStorePage.english;
    iosAppUrl = settings.gameStorePageIos.japanese;
    iosAppUrl_CN = settings.gameStorePageIos.chinese;
    iosAppUrl_KO = settings.gameStorePageIos.korean;
    iosAppUrl_EN = settings.gameStorePageIos.english;
    if (isInstance()) gameObject().markSurviveSceneLoads();
}

// ---- texts ----

std::string SocialManager::appUrl(TextLang lang) const {
    return pickByLang(lang, androidAppUrl, androidAppUrl_EN, androidAppUrl_KO, androidAppUrl_CN);
}

std::string SocialManager::getAppUrl() const {
    return appUrl(LocalizeUtil::textLang());
}

std::string SocialManager::regularMessage(TextLang lang, int stage, bool cleared) const {
    const std::string successJp(SUCCESS_JP), failJp(FAIL_JP);
    const std::string& text1 = pickByLang(lang, shareText1, shareText1_EN, shareText1_KO, shareText1_CN);
    const std::string& text2 = pickByLang(lang, shareText2, shareText2_EN, shareText2_KO, shareText2_CN);
    const std::string& outcome =
        cleared ? pickByLang(lang, successJp, shareTextSuccess_EN, shareTextSuccess_KO, shareTextSuccess_CN)
                : pickByLang(lang, failJp, shareTextFail_EN, shareTextFail_KO, shareTextFail_CN);
    return text1 + std::to_string(stage) + text2 + outcome + shareText3 + appUrl(lang);
}

std::string SocialManager::specialMessage(TextLang lang, bool toLine) const {
    static const std::string LABEL_JP = "SPステージ ", LABEL_CN = "SP关卡";
    static const std::string LABEL_KO_TWITTER = "SP스테이지\u3000", LABEL_KO_LINE = "SP스테이지";
    static const std::string LABEL_EN_TWITTER = "SP-Stage ", LABEL_EN_LINE = "SP-Stage";
    const std::string successJp(SUCCESS_JP);
    const std::string& prefix =
        pickByLang(lang, shareTextSpPre_JP, shareTextSpPre_EN, shareTextSpPre_KO, shareTextSpPre_CN);
    const std::string& label = pickByLang(lang, LABEL_JP, toLine ? LABEL_EN_LINE : LABEL_EN_TWITTER,
                                          toLine ? LABEL_KO_LINE : LABEL_KO_TWITTER, LABEL_CN);
    const std::string& text2 = pickByLang(lang, shareText2, shareText2_EN, shareText2_KO, shareText2_CN);
    const std::string& outcome =
        pickByLang(lang, successJp, shareTextSuccess_EN, shareTextSuccess_KO, shareTextSuccess_CN);
    return prefix + label + text2 + outcome + shareText3 + appUrl(lang);
}

std::string SocialManager::clearMessage(int id, bool toLine) const {
    const TextLang lang = LocalizeUtil::textLang();
    // the stage being played, not the clear picture's number
    return id == Const::STAGE_SP ? specialMessage(lang, toLine)
                                 : regularMessage(lang, StageManager::StageNumber(), true);
}

std::string SocialManager::gameOverMessage() const {
    return regularMessage(LocalizeUtil::textLang(), StageManager::StageNumber(), false);
}

std::string SocialManager::sharePicture(TextLang lang, bool cleared) {
    const std::string base = cleared ? "/share/safe" : "/share/out";
    return base + pickByLang<std::string>(lang, "", "_EN", "_KO", "_CN") + ".png";
}

std::string SocialManager::copyPicture(bool cleared, std::string_view file) {
    const engine::Engine& running = engine::Engine::current();
    const engine::AssetText picture =
        running.assets().readText(sharePicture(LocalizeUtil::textLang(), cleared));
    if (!picture.ok()) engine::log::warn("share picture: " + picture.error + "; sharing an empty one");
    const std::filesystem::path to = running.options().dataDir / file;
    std::ofstream(to, std::ios::binary | std::ios::trunc) << picture.text;
    return to.string();
}

// ---- shares ----

void SocialManager::shareTwitterAtClear(int id) {
    engine::startSequence(*this, doTwitterShareClear(id));
}
void SocialManager::shareLineAtClear(int id) {
    engine::startSequence(*this, doLineShareClear(id));
}
void SocialManager::shareTwitterAtGameOver(int id) {
    engine::startSequence(*this, doTwitterShareGO(id));
}
void SocialManager::shareLineAtGameOver(int id) {
    engine::startSequence(*this, doLineShareGO(id));
}

engine::Sequence SocialManager::doTwitterShareClear(int id) {
    const std::string message = clearMessage(id, false);
    engine::log::info(message);
    const std::string picture = copyPicture(true, CLEAR_PICTURE_FILE);
    if (engine::ShareService* share = engine::Engine::current().platform().share)
        share->shareWithPicture(message, "", picture);
    co_return;
}

engine::Sequence SocialManager::doTwitterShareGO(int) {
    const std::string message = gameOverMessage();
    const std::string picture = copyPicture(false, GAME_OVER_PICTURE_FILE);
    co_await engine::endOfFrame();
    if (engine::ShareService* share = engine::Engine::current().platform().share)
        share->shareWithPicture(message, "", picture);
}

engine::Sequence SocialManager::doLineShareClear(int id) {
    if (engine::ShareService* share = engine::Engine::current().platform().share)
        share->shareToLine(clearMessage(id, true));
    co_await engine::nextFrame();
}

engine::Sequence SocialManager::doLineShareGO(int) {
    if (engine::ShareService* share = engine::Engine::current().platform().share)
        share->shareToLine(gameOverMessage());
    co_await engine::nextFrame();
}

// ---- the share facility's answers ----

void SocialManager::OnResult(int result) {
    static constexpr std::string_view RESULTS[] = {"Success", "NotAvailable", "Error"};
    if (result >= 0 && result < 3) engine::log::info("Result : " + std::string(RESULTS[result]));
}

float SocialManager::GetiOSVersion() const {
    const engine::DeviceInfo* device = engine::Engine::current().platform().device;
    engine::log::info(device ? device->platformId() : "unknown");
    return -1.0f;
}

ENGINE_REGISTER_COMPONENT(SocialManager)
