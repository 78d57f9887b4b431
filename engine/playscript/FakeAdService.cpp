#include "engine/playscript/FakeAdService.h"

namespace engine {
namespace {
bool isFullScreen(AdKind kind) {
    return kind == AdKind::Interstitial || kind == AdKind::Rewarded;
}
} // namespace

void FakeAdService::initialize(const std::string&, std::function<void()> onInitialized) {
    if (onInitialized) post(std::move(onInitialized));
}

void FakeAdService::load(AdKind kind, const std::string&) {
    // banners and rectangles always fill; the script decides for the full-screen kinds
    const bool fills = fill_ || !isFullScreen(kind);
    if (fills) loaded_.insert(kind);
    post([this, kind, fills] {
        const auto& event = fills ? events_.onLoaded : events_.onLoadFailed;
        if (event) event(kind);
    });
}

void FakeAdService::show(AdKind kind, const std::string&) {
    if (!loaded_.contains(kind) || showing_.contains(kind)) return;
    showing_.insert(kind);
    if (isFullScreen(kind)) {
        loaded_.erase(kind); // a full-screen ad is used up by showing it
        fullScreenLeft_ = FULL_SCREEN_SECONDS;
    }
    post([this, kind] {
        if (events_.onDisplayed) events_.onDisplayed(kind);
        if (events_.onImpression) events_.onImpression(kind);
    });
}

void FakeAdService::hide(AdKind kind) {
    if (!showing_.erase(kind)) return;
    post([this, kind] {
        if (events_.onHidden) events_.onHidden(kind);
    });
}

void FakeAdService::update(double seconds) {
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
        if (!showing_.contains(kind)) continue;
        fullScreenLeft_ -= seconds;
        if (fullScreenLeft_ > 0) continue;
        if (kind == AdKind::Rewarded)
            post([this] {
                if (events_.onRewardReceived) events_.onRewardReceived();
            });
        hide(kind);
    }
    // events posted by these events wait for the next update
    const auto due = std::move(pending_);
    pending_.clear();
    for (const auto& event : due)
        event();
}

void FakeAdService::reset() {
    events_ = {};
    loaded_.clear();
    showing_.clear();
    pending_.clear();
    fullScreenLeft_ = 0;
}

} // namespace engine
