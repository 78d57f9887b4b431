// What the playscript runner asks of the game it plays: how to launch it, and the few things
// only the game knows (its music manager, its sound table, its ad service).
#pragma once

#include "engine/platform/Platform.h"

#include <string>

namespace engine {

class Engine;

// An ad service whose fill the script decides (`ads ready` / `ads none`).
class ScriptableAdService : public AdService {
public:
    // Whether an interstitial and a rewarded video can be had: loads succeed or fail from now on.
    virtual void setFillAvailable(bool available) = 0;
    // The app closed: nothing shows or is loaded any more and no event is pending. The fill stays.
    virtual void reset() = 0;
};

// The runner makes one Engine per launch and hands it to the game; the game object itself
// lives across launches and files.
class PlayscriptGame {
public:
    virtual ~PlayscriptGame() = default;

    // Begins the run as the app does: the start scene (splash, title). False when the launch
    // failed, its reason in SceneManager::lastError(); another scene may be active then (the title
    // a launch into a scene passes through).
    virtual bool launch(Engine& engine) = 0;
    // Begins the run straight in `scene`, as if the player had come through the title and
    // picked it: long-lived managers made, language chosen, a stage's number set.
    virtual bool launchInto(Engine& engine, const std::string& scene) = 0;
    // The name of the tune the music manager plays now; "none" when it plays nothing.
    virtual std::string currentMusic() const = 0;
    // The sound table's key of a clip that was played ("s_SP_OK "), from its asset path.
    virtual std::string soundKey(const std::string& assetPath) const = 0;
    // The ad service every engine of the run is given; `expect ad` asks it what is showing.
    virtual ScriptableAdService& adService() = 0;
};

} // namespace engine
