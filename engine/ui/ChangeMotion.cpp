#include "engine/ui/ChangeMotion.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace engine {
namespace {

template <class E, std::size_t N>
void parseName(const Json& j, E& out, FieldContext& ctx, const std::pair<const char*, E> (&names)[N]) {
    const std::string s = j.is_string() ? j.get<std::string>() : "";
    std::string expected;
    for (const auto& [name, value] : names) {
        if (s == name) {
            out = value;
            return;
        }
        expected += std::string(expected.empty() ? "" : ", ") + "\"" + name + "\"";
    }
    ctx.fail("expected one of " + expected);
}

// The picture folded `folded` of the way onto its hinge (1: flat), as one layer or, for a pair of
// doors, as its two halves, each onto its outer edge.
void addSwung(std::vector<MotionLayer>& out, MotionLayer layer, HingeSide side, float folded) {
    const float s = std::max(0.0f, 1.0f - folded);
    layer.leaf = true;
    const bool upright = side == HingeSide::Top || side == HingeSide::Bottom;
    layer.scale = upright ? Vec2{1.0f, s} : Vec2{s, 1.0f};
    switch (side) {
    case HingeSide::Left:
        layer.anchor = {0.0f, 0.5f};
        break;
    case HingeSide::Right:
        layer.anchor = {1.0f, 0.5f};
        break;
    case HingeSide::Top:
        layer.anchor = {0.5f, 1.0f};
        break;
    case HingeSide::Bottom:
        layer.anchor = {0.5f, 0.0f};
        break;
    case HingeSide::Both: {
        MotionLayer right = layer;
        layer.anchor = {0.0f, 0.5f};
        layer.part = {{0.0f, 0.0f}, {0.5f, 1.0f}};
        right.anchor = {1.0f, 0.5f};
        right.part = {{0.5f, 0.0f}, {1.0f, 1.0f}};
        out.push_back(right);
        break;
    }
    }
    out.push_back(layer);
}

bool travels(MotionKind kind) {
    return kind == MotionKind::Slide || kind == MotionKind::Rise || kind == MotionKind::Drop;
}

// How far along a travelling picture is at linear progress p.
float travelled(MotionKind kind, float p) {
    if (kind == MotionKind::Drop) return ease(Ease::OutBack, p); // lands and settles
    if (kind == MotionKind::Rise) return ease(Ease::OutQuad, p);
    return ease(Ease::InOutSine, p);
}

} // namespace

void parseField(const Json& j, MotionKind& out, FieldContext& ctx) {
    static constexpr std::pair<const char*, MotionKind> NAMES[] = {
        {"swing", MotionKind::Swing}, {"slide", MotionKind::Slide}, {"rise", MotionKind::Rise},
        {"pop", MotionKind::Pop},     {"fade", MotionKind::Fade},   {"drop", MotionKind::Drop}};
    parseName(j, out, ctx, NAMES);
}

void parseField(const Json& j, HingeSide& out, FieldContext& ctx) {
    static constexpr std::pair<const char*, HingeSide> NAMES[] = {{"left", HingeSide::Left},
                                                                  {"right", HingeSide::Right},
                                                                  {"top", HingeSide::Top},
                                                                  {"bottom", HingeSide::Bottom},
                                                                  {"both", HingeSide::Both}};
    parseName(j, out, ctx, NAMES);
}

void ChangeMotion::awake() {
    if (!gameObject().getComponent<Image>())
        log::error(gameObject().path() + " has a ChangeMotion but no Image");
}

bool ChangeMotion::mayMove() const {
    const GameObject& object = gameObject();
    const SceneManager* scenes = SceneManager::current();
    const bool seen = object.parent() ? object.parent()->activeInHierarchy() : true;
    return seen && object.isLive() && !object.isDestroyed() && scenes && !scenes->isActivating() &&
           Engine::find() != nullptr;
}

void ChangeMotion::pictureChanging(const Sprite& current, const Sprite& next) {
    if (!mayMove() || !gameObject().activeSelf()) {
        if (phase_ != Phase::Leave) rest(); // the picture it leaves with stays
        return;
    }
    if (!home_) home_ = current; // what the scene set up is where the object rests
    leftSize_ = transform().size();
    if (phase_ == Phase::Change && current == to_ && next == from_) return runTo(0.0f); // turned round
    if (phase_ == Phase::Change && current == from_ && next == to_) return runTo(1.0f);
    phase_ = Phase::Change;
    if (next == *home_) {
        from_ = next;
        to_ = current;
        progress_ = 1.0f;
        runTo(0.0f);
    } else {
        from_ = current;
        to_ = next;
        progress_ = 0.0f;
        runTo(1.0f);
    }
}

void ChangeMotion::onEnable() {
    const Image* image = gameObject().getComponent<Image>();
    if (!mayMove() || !image || image->getSprite().empty()) return rest();
    phase_ = Phase::Enter;
    to_ = image->getSprite();
    progress_ = 0.0f;
    runTo(1.0f);
}

void ChangeMotion::onDisable() {
    const Image* image = gameObject().getComponent<Image>();
    const bool hiddenItself = enabled() && !gameObject().activeSelf();
    if (!hiddenItself || !mayMove() || !image || image->getSprite().empty()) return rest();
    phase_ = Phase::Leave;
    to_ = image->getSprite();
    leftSize_ = transform().size();
    progress_ = 0.0f;
    runTo(1.0f);
}

void ChangeMotion::onDestroy() {
    rest();
}

bool ChangeMotion::isOpening() const {
    return kind == MotionKind::Swing &&
           (phase_ == Phase::Leave || (phase_ == Phase::Change && target_ == 1.0f));
}

void ChangeMotion::runTo(float target) {
    tween_.cancel();
    target_ = target;
    const double duration = std::max(0.0f, seconds) * std::fabs(target - progress_);
    tween_ = tweenValue(
        *this, progress_, target, duration,
        [this](float p) {
            progress_ = p;
            markDirty();
        },
        [this] { rest(); });
    markDirty();
}

void ChangeMotion::rest() {
    tween_.cancel();
    tween_ = {};
    if (phase_ == Phase::Rest) return;
    phase_ = Phase::Rest;
    markDirty();
}

Vec2 ChangeMotion::travel() const {
    if (by.x != 0.0f || by.y != 0.0f) return by;
    const Vec2 size = transform().size();
    switch (kind) {
    case MotionKind::Rise:
        return {0.0f, size.y * 0.2f};
    case MotionKind::Drop:
        return {0.0f, -size.y * 0.2f};
    default:
        return {-size.x * 0.2f, 0.0f};
    }
}

std::vector<MotionLayer> ChangeMotion::layers() const {
    if (phase_ == Phase::Rest) return {};
    const float p = progress_;
    const Image* image = gameObject().getComponent<Image>();
    const bool toIsShown = phase_ != Phase::Leave && image && image->getSprite() == to_;
    MotionLayer to{to_, toIsShown ? transform().size() : leftSize_};
    const float arriving = std::clamp(p * 2.0f, 0.0f, 1.0f); // comes in over the first half

    if (phase_ == Phase::Enter || phase_ == Phase::Leave) {
        const bool entering = phase_ == Phase::Enter;
        const float shown = entering ? p : 1.0f - p; // how far it is out in the room
        to.alpha = entering ? arriving : 1.0f - p;
        if (kind == MotionKind::Swing) {
            to.alpha = 1.0f;
            std::vector<MotionLayer> out;
            addSwung(out, to, side, 1.0f - ease(Ease::InOutSine, shown));
            return out;
        } else if (kind == MotionKind::Pop) {
            const float s =
                entering ? 0.5f + 0.5f * ease(Ease::OutBack, p) : 1.0f - 0.5f * ease(Ease::InQuad, p);
            to.scale = {s, s};
        } else if (travels(kind)) {
            to.offset = entering ? travel() * (travelled(kind, p) - 1.0f) : travel() * ease(Ease::InQuad, p);
        }
        return {to};
    }

    MotionLayer from{from_, toIsShown ? leftSize_ : transform().size()};
    // between two pictures away from home (a door that was open shows someone) nothing opens: a
    // cross-fade, unless the kind pops every change
    const bool awayFromHome = home_ && from_ != *home_ && to_ != *home_;
    const MotionKind shape = awayFromHome && kind != MotionKind::Pop ? MotionKind::Fade : kind;
    switch (shape) {
    case MotionKind::Swing: {
        // the old picture folds onto its hinge over the new one
        to.alpha = std::clamp(p * 3.0f, 0.0f, 1.0f);
        std::vector<MotionLayer> out{to};
        addSwung(out, from, side, ease(Ease::InOutSine, p));
        return out;
    }
    case MotionKind::Pop: {
        const float s = 0.7f + 0.3f * ease(Ease::OutBack, p);
        to.scale = {s, s};
        break;
    }
    case MotionKind::Fade:
        break;
    default:
        to.offset = travel() * (travelled(shape, p) - 1.0f);
        break;
    }
    from.alpha = 1.0f - p;
    to.alpha = shape == MotionKind::Fade ? p : arriving;
    return {from, to};
}

} // namespace engine

ENGINE_REGISTER_COMPONENT(engine::ChangeMotion)
