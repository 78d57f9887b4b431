#include "engine/ui/AnimationPlayer.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <set>

namespace engine {
namespace {

const std::set<std::string, std::less<>> CLIP_KEYS = {"name",   "loop",   "playOnEnable",
                                                      "length", "tracks", "events"};
const std::set<std::string, std::less<>> TRACK_KEYS = {"path", "nativeSize", "keys"};
const std::set<std::string, std::less<>> KEY_KEYS = {"at", "sprite", "active", "pos"};

// Reads one clip, recording the first error with the clip's name in front of it.
class ClipReader {
public:
    ClipReader(AnimationClip& clip, FieldContext& ctx) : clip_(clip), ctx_(ctx) {}

    bool read(const Json& j) {
        if (!j.is_object()) return fail("a clip is an object with a \"name\"");
        if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
            return fail("a clip needs a \"name\"");
        clip_.name = j["name"].get<std::string>();
        if (!knownKeys(j, CLIP_KEYS, "clip")) return false;
        if (!flag(j, "loop", clip_.loop) || !flag(j, "playOnEnable", clip_.playOnEnable)) return false;
        if (!list(j, "tracks") || !list(j, "events")) return false;
        if (j.contains("tracks")) {
            clip_.tracks.resize(
                j["tracks"].size()); // tracks keep their address: paths resolve into them later
            for (size_t i = 0; i < clip_.tracks.size(); ++i)
                if (!readTrack(j["tracks"][i], clip_.tracks[i])) return false;
        }
        if (j.contains("events")) {
            clip_.events.resize(j["events"].size());
            for (size_t i = 0; i < clip_.events.size(); ++i)
                if (!readEvent(j["events"][i], i)) return false;
        }
        return readLength(j);
    }

private:
    bool fail(const std::string& reason) {
        ctx_.fail(clip_.name.empty() ? reason : "clip \"" + clip_.name + "\": " + reason);
        return false;
    }
    bool knownKeys(const Json& j, const std::set<std::string, std::less<>>& keys, const char* what) {
        for (const auto& [key, value] : j.items())
            if (!keys.contains(key)) return fail("unknown " + std::string(what) + " key \"" + key + "\"");
        return true;
    }
    bool flag(const Json& j, const char* key, bool& out) {
        if (!j.contains(key)) return true;
        if (!j[key].is_boolean()) return fail(std::string("\"") + key + "\" must be true or false");
        out = j[key].get<bool>();
        return true;
    }
    bool list(const Json& j, const char* key) {
        return !j.contains(key) || j[key].is_array() || fail(std::string("\"") + key + "\" must be a list");
    }
    // A time in seconds, not before `earliest` (the previous key's or event's).
    bool time(const Json& j, double earliest, double& out) {
        if (!j.is_object() || !j.contains("at") || !j["at"].is_number())
            return fail("every key and event needs \"at\", in seconds");
        out = j["at"].get<double>();
        if (out < 0) return fail("\"at\" " + j["at"].dump() + " is before the clip's start");
        if (out < earliest)
            return fail("\"at\" " + j["at"].dump() +
                        " comes before the one above it: keep them in time order");
        latest_ = std::max(latest_, out);
        return true;
    }

    bool readTrack(const Json& j, AnimationTrack& track) {
        if (!j.is_object()) return fail("a track is an object with \"keys\"");
        if (!knownKeys(j, TRACK_KEYS, "track") || !flag(j, "nativeSize", track.nativeSize)) return false;
        if (j.contains("path") && !j["path"].is_string()) return fail("a track's \"path\" must be a text");
        const std::string path = j.value("path", "");
        if (!j.contains("keys") || !j["keys"].is_array())
            return fail("track \"" + path + "\" needs a list of \"keys\"");
        bool pictures = false;
        for (const Json& k : j["keys"]) {
            AnimationKey key;
            if (!time(k, track.keys.empty() ? 0.0 : track.keys.back().at, key.at) ||
                !knownKeys(k, KEY_KEYS, "key"))
                return false;
            if (k.contains("sprite") && !readSprite(k["sprite"], key)) return false;
            if (k.contains("active")) {
                if (!k["active"].is_boolean()) return fail("a key's \"active\" must be true or false");
                key.active = k["active"].get<bool>();
            }
            if (k.contains("pos")) {
                const Json& p = k["pos"];
                if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
                    return fail("a key's \"pos\" must be [x, y]");
                key.position = Vec2{p[0].get<float>(), p[1].get<float>()};
            }
            if (!key.sprite && !key.active && !key.position)
                return fail("the key at " + k["at"].dump() + " of track \"" + path + "\" sets nothing");
            pictures = pictures || key.sprite.has_value();
            track.keys.push_back(std::move(key));
        }
        // the reader is gone by then: the step holds only the context and the clip's own parts
        ctx_.afterBuild([&ctx = ctx_, &track, path, pictures, where = "clip \"" + clip_.name + "\": "] {
            GameObject& owner = ctx.currentObject();
            GameObject* object = path.empty() ? &owner : owner.findByPath(path);
            if (!object) return ctx.fail(where + "no object \"" + path + "\" under " + owner.path());
            if (pictures && !object->getComponent<Image>())
                return ctx.fail(where + "track \"" + path + "\" sets pictures, but " + object->path() +
                                " has no Image");
            track.object = object;
        });
        return true;
    }

    bool readSprite(const Json& j, AnimationKey& key) {
        if (!j.is_string()) return fail("a key's \"sprite\" must be a picture's asset path");
        const std::string path = j.get<std::string>();
        if (!path.empty() && !ctx_.pictureExists(path))
            return fail("picture \"" + path + "\" does not exist");
        key.sprite = Sprite{path};
        return true;
    }

    bool readEvent(const Json& j, size_t index) {
        AnimationEvent& event = clip_.events[index];
        if (!time(j, index == 0 ? 0.0 : clip_.events[index - 1].at, event.at)) return false;
        Json handler = j;
        handler.erase("at");
        ctx_.afterBuild([&ctx = ctx_, &event, handler] { event.action = ctx.resolveTapAction(handler); });
        return true;
    }

    bool readLength(const Json& j) {
        clip_.length = latest_;
        if (j.contains("length")) {
            if (!j["length"].is_number()) return fail("\"length\" must be a number of seconds");
            clip_.length = j["length"].get<double>();
            if (clip_.length < latest_)
                return fail("\"length\" " + j["length"].dump() + " ends before its last key or event");
        }
        if (clip_.loop && clip_.length <= 0) return fail("a loop needs a \"length\" above 0");
        return true;
    }

    AnimationClip& clip_;
    FieldContext& ctx_;
    double latest_ = 0.0; // the time of the last key or event so far
};

} // namespace

void parseField(const Json& j, std::vector<AnimationClip>& out, FieldContext& ctx) {
    if (!j.is_array()) return ctx.fail("expected a list of clips");
    out.clear();
    out.resize(j.size()); // clips keep their address: their tracks and events resolve later
    std::set<std::string, std::less<>> names;
    const AnimationClip* onEnable = nullptr;
    for (size_t i = 0; i < j.size(); ++i) {
        AnimationClip& clip = out[i];
        if (!ClipReader(clip, ctx).read(j[i])) return;
        if (!names.insert(clip.name).second) return ctx.fail("two clips are named \"" + clip.name + "\"");
        if (clip.playOnEnable && onEnable)
            return ctx.fail("clips \"" + onEnable->name + "\" and \"" + clip.name + "\" both play on enable");
        if (clip.playOnEnable) onEnable = &clip;
    }
}

const AnimationClip* AnimationPlayer::findClip(std::string_view name) const {
    const auto found =
        std::find_if(clips.begin(), clips.end(), [&](const AnimationClip& c) { return c.name == name; });
    return found == clips.end() ? nullptr : &*found;
}

void AnimationPlayer::play(const std::string& clipName) {
    const AnimationClip* clip = findClip(clipName);
    if (!clip) return log::warn(gameObject().path() + ": AnimationPlayer has no clip \"" + clipName + "\"");
    if (!isActiveAndEnabled()) return;
    stop();
    clipName_ = clipName;
    const ComponentHandle<AnimationPlayer> self(this);
    const std::uint64_t generation = generation_;
    playing_ = startSequence(*this, playClip(*clip, Engine::current().clock(), [self, generation] {
        return self && self->generation_ == generation;
    }));
}

void AnimationPlayer::stop() {
    ++generation_;
    playing_.stop();
}

void AnimationPlayer::onEnable() {
    const auto clip =
        std::find_if(clips.begin(), clips.end(), [](const AnimationClip& c) { return c.playOnEnable; });
    if (clip != clips.end()) play(clip->name);
}

void AnimationPlayer::onDisable() {
    stop();
}

} // namespace engine

ENGINE_REGISTER_COMPONENT(engine::AnimationPlayer)
