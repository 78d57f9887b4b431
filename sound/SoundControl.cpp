#include "sound/SoundControl.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "sound/BgmManager.h"
#include "sound/SEConst.h"
#include "text/Const.h"

#include <array>
#include <cmath>

namespace {

constexpr int SE_VOICES = 10;
constexpr float SE_INIT_VOLUME = 2.0f;
// A voice stays busy for this share of its clip's length.
constexpr float VOICE_BUSY_SHARE = 10.0f;

struct TableEntry {
    std::string_view key;
    std::string_view folder;
};

constexpr std::string_view STAGE = Const::PATH_SE_STAGE;
constexpr std::string_view ANIME = Const::PATH_SE_ANIME;

// In table order.
constexpr std::array<TableEntry, 68> SE_TABLE{{
    {SEConst::s_thunder, STAGE},   {SEConst::s_balloon, STAGE},   {SEConst::s_booo, STAGE},
    {SEConst::s_boss, STAGE},      {SEConst::s_camera, STAGE},    {SEConst::s_cat, STAGE},
    {SEConst::s_cl1, STAGE},       {SEConst::s_cl2, STAGE},       {SEConst::s_cl3, STAGE},
    {SEConst::s_cl4, STAGE},       {SEConst::s_cl5, STAGE},       {SEConst::s_cl6_7_11, STAGE},
    {SEConst::s_cl8, STAGE},       {SEConst::s_cl9, STAGE},       {SEConst::s_cl10, STAGE},
    {SEConst::s_cl12, STAGE},      {SEConst::s_close, STAGE},     {SEConst::s_dog, STAGE},
    {SEConst::s_dont_open, STAGE}, {SEConst::s_door_open, STAGE}, {SEConst::s_escape, STAGE},
    {SEConst::s_get, STAGE},       {SEConst::s_go1_4, STAGE},     {SEConst::s_go2, STAGE},
    {SEConst::s_go3_12, STAGE},    {SEConst::s_go5, STAGE},       {SEConst::s_go6_8, STAGE},
    {SEConst::s_go7, STAGE},       {SEConst::s_go9, STAGE},       {SEConst::s_go10, STAGE},
    {SEConst::s_go11, STAGE},      {SEConst::s_hummer, STAGE},    {SEConst::s_key_drop, STAGE},
    {SEConst::s_locker, STAGE},    {SEConst::s_mat, STAGE},       {SEConst::s_mouse, STAGE},
    {SEConst::s_OK, STAGE},        {SEConst::s_open, STAGE},      {SEConst::s_poster, STAGE},
    {SEConst::s_rain, STAGE},      {SEConst::s_rock, STAGE},      {SEConst::s_rod, STAGE},
    {SEConst::s_ani10, ANIME},     {SEConst::s_ani1, ANIME},      {SEConst::s_ani2, ANIME},
    {SEConst::s_ani3_4, ANIME},    {SEConst::s_ani5_6, ANIME},    {SEConst::s_ani7, ANIME},
    {SEConst::s_ani8, ANIME},      {SEConst::s_ani9, ANIME},      {SEConst::s_STstart, STAGE},
    {SEConst::s_exclam, STAGE},    {SEConst::s_x, STAGE},         {SEConst::s_set, STAGE},
    {SEConst::s_damage, STAGE},    {SEConst::s_dead, STAGE},      {SEConst::s_guitar, STAGE},
    {SEConst::s_TV, STAGE},        {SEConst::s_pond, STAGE},      {SEConst::s_SP_OK, STAGE},
    {SEConst::s_SP_cl, STAGE},     {SEConst::s_SP_cursor, STAGE}, {SEConst::s_SP_damage, STAGE},
    {SEConst::s_SP_escape, STAGE}, {SEConst::s_SP_start, STAGE},  {SEConst::s_SP_hole, STAGE},
    {SEConst::s_SP_ban, STAGE},    {SEConst::s_scream, STAGE},
}};

// The asset's name: the key without the blank that six special-stage keys end in.
std::string_view assetNameOf(std::string_view key) {
    while (!key.empty() && key.back() == ' ')
        key.remove_suffix(1);
    return key;
}

std::string resourceOf(const TableEntry& entry) {
    return std::string(entry.folder) + std::string(assetNameOf(entry.key));
}

void setSoundConfig(int value) {
    engine::Engine::current().store().setInt(Const::KEY_SOUND_CONFIG, value);
}

// Both switch-on paths: store first, so the confirm sound itself is heard.
void enableWith(std::string_view confirmSound, std::string_view tune) {
    setSoundConfig(0);
    if (SoundControl* sound = SoundControl::Instance()) sound->playSE(confirmSound, false);
    BgmManager::Play(std::string(tune));
}

} // namespace

// ---- NewtonMethod ----

float SoundControl::NewtonMethod::run(const Function& f, const Function& df, float start, int maxLoop) {
    constexpr float EPSILON = 0.00001f;
    float p = start;
    for (int i = 0; i < maxLoop; ++i) {
        const float value = f(p);
        if (-EPSILON < value && value < EPSILON) break;
        p = p - value / df(p);
    }
    return p;
}

// ---- AudioClipInfo ----

SoundControl::AudioClipInfo::AudioClipInfo(std::string resourceName, std::string name)
    : resourceName(std::move(resourceName)), name(std::move(name)) {}

SoundControl::AudioClipInfo::AudioClipInfo(std::string resourceName, std::string name, int maxSENum,
                                           float initVolume)
    : maxSENum(maxSENum), initVolume(initVolume), resourceName(std::move(resourceName)),
      name(std::move(name)) {
    attenuate = calcAttenuateRate();
    // p⁰ is exactly 1, so voice 0 gets exactly initVolume
    for (int k = 0; k < maxSENum; ++k)
        stockList.emplace(k, SEInfo{k, 0.0f, initVolume * std::pow(attenuate, static_cast<float>(k))});
}

// The rate p with p⁰ + p¹ + … + pⁿ⁻¹ = 1 / initVolume, so that the n factors add up to 1. For ten
// voices from 2 there is no such rate in (0, 1); the search settles on a negative one, and the
// factors alternate in sign. Single precision throughout, as the factors are heard.
float SoundControl::AudioClipInfo::calcAttenuateRate() const {
    const float n = static_cast<float>(maxSENum);
    const float v = initVolume;
    const auto f = [n, v](float p) { return (1.0f - std::pow(p, n)) / (1.0f - p) - 1.0f / v; };
    const auto df = [n](float p) {
        return (1.0f - std::pow(p, n)) / ((1.0f - p) * (1.0f - p)) - n * std::pow(p, n - 1.0f) / (1.0f - p);
    };
    return NewtonMethod::run(f, df, 0.9f, 100);
}

// ---- SoundControl ----

SoundControl::SoundControl() {
    for (const TableEntry& entry : SE_TABLE)
        audioClips.emplace(
            std::string(entry.key),
            AudioClipInfo(resourceOf(entry), std::string(assetNameOf(entry.key)), SE_VOICES, SE_INIT_VOLUME));
}

SoundControl* SoundControl::Instance() {
    if (SoundControl* live = mInstance.get()) return live;
    engine::SceneManager* scenes = engine::SceneManager::current();
    engine::Scene* scene = scenes ? scenes->activeScene() : nullptr;
    if (!scene) {
        engine::log::error("SoundControl: no active scene to live in");
        return nullptr;
    }
    mInstance = &scene->createObject("SoundControl").addComponent<SoundControl>();
    return mInstance.get();
}

void SoundControl::awake() {
    // one placed in a scene serves as the instance too
    if (!mInstance) mInstance = this;
}

bool SoundControl::playSE(std::string_view name, bool isLoop) {
    if (!isSoundEnabled()) return false;
    auto entry = audioClips.find(name);
    if (entry == audioClips.end()) return false;
    AudioClipInfo& info = entry->second;

    engine::Engine& engine = engine::Engine::current();
    if (info.clip.empty()) info.clip = engine.clips().load(info.resourceName);
    if (!audioSource) {
        soundPlayerObj = &gameObject().scene()->createObject("SoundControl");
        audioSource = std::make_unique<engine::AudioSource>(engine.audio());
    }
    // Never cleared again: only looped plays heed it.
    if (isLoop) audioSource->setLoop(true);

    if (info.stockList.empty()) return true;
    auto first = info.stockList.begin();
    SEInfo voice = first->second;
    info.stockList.erase(first);
    voice.curTime = static_cast<float>(info.clip.seconds()) / VOICE_BUSY_SHARE;
    info.playingList.push_back(voice);

    if (isLoop) {
        audioSource->play(info.clip);
    } else {
        // a one-shot never loops, whatever the source is set to
        const bool loop = audioSource->loop();
        audioSource->setLoop(false);
        audioSource->play(info.clip, voice.volume);
        audioSource->setLoop(loop);
    }
    return true;
}

engine::Sequence SoundControl::playDelayedSE(std::string name, float delay) {
    co_await engine::wait(delay);
    if (SoundControl* sound = Instance()) sound->playSE(name, false);
}

void SoundControl::StopSE() {
    if (audioSource) audioSource->stop();
}

void SoundControl::update() {
    const float elapsed = static_cast<float>(engine::Engine::current().clock().deltaTime());
    for (auto& [key, info] : audioClips) {
        std::vector<SEInfo>& busy = info.playingList;
        size_t kept = 0;
        for (SEInfo& voice : busy) {
            voice.curTime -= elapsed;
            if (voice.curTime > 0.0f)
                busy[kept++] = voice;
            else
                info.stockList.emplace(voice.index, voice);
        }
        busy.resize(kept);
    }
}

bool SoundControl::isSoundEnabled() {
    return engine::Engine::current().store().getInt(Const::KEY_SOUND_CONFIG, 0) == 0;
}

void SoundControl::disableSoundConfig() {
    setSoundConfig(1);
    BgmManager::StopImmediately();
}

void SoundControl::enableSoundConfig() {
    enableWith(SEConst::s_OK, SEConst::BGM1);
}

void SoundControl::enableSoundConfigSpDungeon() {
    enableWith(SEConst::s_SP_OK, SEConst::BGM_SP);
}

std::string SoundControl::soundKeyOf(std::string_view assetPath) {
    if (assetPath.starts_with('/')) assetPath.remove_prefix(1);
    if (assetPath.ends_with(".ogg")) assetPath.remove_suffix(4);
    for (const TableEntry& entry : SE_TABLE)
        if (resourceOf(entry) == assetPath) return std::string(entry.key);
    const size_t slash = assetPath.rfind('/');
    return std::string(slash == std::string_view::npos ? assetPath : assetPath.substr(slash + 1));
}

ENGINE_REGISTER_COMPONENT(SoundControl)
