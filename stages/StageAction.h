// The skeleton every stage script stands on: the scene's managers and tap blocker, the start-up
// steps, the registration with the scene's ActionManager, the item get, the item reset, the page
// check, the clear call pair, the game over and the locked door.
//
// A stage script derives from StageAction, lists the common fields in its describe() with
// describeCommon(t), runs its start-up in awake() from the helpers below (in the order the stage
// needs), and registers its reset callbacks and drop handler in registerHandlers(). It usually sits
// on the scene's "Manager" object, beside the managers it talks to.
#pragma once

#include "core/ActionManager.h"
#include "core/ItemManager.h"
#include "core/SnapScrollView.h"
#include "engine/scene/TypeRegistry.h"

#include <functional>
#include <string_view>

class ClearManager;
class GameOverManager;

class StageAction : public engine::Component {
public:
    // The tag and name of the object that carries the scene's managers.
    static constexpr std::string_view MANAGER = "Manager";
    // The object that carries the scene's paged room view.
    static constexpr std::string_view SCROLL_VIEW = "ScrollView";

    engine::ComponentHandle<ItemManager> itemManager;   // found on the "Manager" object when not set
    engine::ObjectHandle clearManager;                  // the "Manager" object, asked for its ClearManager
    engine::ObjectHandle gameOverManager;               // the "Manager" object, asked for its GameOverManager
    engine::ObjectHandle gameOverlap;                   // the tap blocker; hidden when the scene starts
    engine::ComponentHandle<SnapScrollView> snapScroll; // stages that read the page they are on

    // The fields every stage script shares, under their usual names. A stage whose tap blocker has
    // another name adds it itself: t.field("GameOverOverlap", &StageAction::gameOverlap).
    template <class T> static void describeCommon(engine::TypeBuilder<T>& t) {
        t.field("itemManager", &StageAction::itemManager)
            .field("clearManager", &StageAction::clearManager)
            .field("gameOverManager", &StageAction::gameOverManager)
            .field("gameOverlap", &StageAction::gameOverlap)
            .field("snapScroll", &StageAction::snapScroll);
    }

    // The handler registration, each time the script becomes active: nothing without a "Manager".
    void onEnable() override;

protected:
    // Adds the stage's reset callbacks, then its drop handler, to the scene's hub. Stages without
    // a draggable item register nothing.
    virtual void registerHandlers(ActionManager& actions);

    // ---- the common start-up ----
    // Remembers a slot object's local position (its start position) and hides it.
    static engine::Vec2 saveStartAndHide(const engine::ObjectHandle& slot);
    // Takes the "Manager" object (and its ItemManager) for whatever the scene left unset.
    void findManagers();
    // Stages 1-3 close the item pop-up themselves rather than trusting the scene.
    void hideItemPop();
    // From stage 3 on, a stage played straight from the editor or a test still has a StageManager.
    static void ensureStageManager();
    // The room's paged view, from the object named "ScrollView" when not set.
    void findSnapScroll();

    // ---- the tap blocker ----
    void showBlocker();
    void hideBlocker();

    // ---- the item-get sequence ----
    // First half, from the item's tap handler: blocker on, "s_get", the pop-up with the item's
    // picture (which also records the item as owned). The stage records what was got itself.
    void beginItemGet(std::string_view itemName);
    // Start of the second half, from the pop-up's OK: "s_OK" and the pop-up closes.
    void closeItemPop();
    // The whole second half for a stage with nothing in between: the pop-up closes, the item leaves
    // the room for its slot, and the blocker goes.
    void finishItemGet(const engine::ObjectHandle& sceneItem, const engine::ObjectHandle& slotItem);

    // ---- the item reset ----
    // Back to the saved start position (local).
    static void putBack(const engine::ObjectHandle& slot, engine::Vec2 startPosition);
    // Onto the target it was used on (world position), for items that stay where they were used.
    static void putOnto(const engine::ObjectHandle& slot, const engine::ObjectHandle& target);

    // ---- moves and pictures ----
    // Moves an object up (+1) or down (-1) by its own height from where it stands now, over the
    // seconds given (0: at once); returns the local y it started from.
    static float moveByOwnHeight(const engine::ObjectHandle& object, float direction, double seconds,
                                 std::function<void()> onComplete = {});
    // Gives the object's image another picture (an open door, an open shelf).
    static void setSprite(const engine::ObjectHandle& object, const engine::Sprite& picture);
    // Removes the object from the scene that many seconds from now (someone who has left).
    void removeAfter(const engine::ObjectHandle& object, double seconds);
    // Plays a sound that many seconds from now; it ends with the script.
    void playSEAfter(std::string_view name, double seconds);

    // ---- the page check ----
    // The view rests on, or is moving to, that page.
    bool isOnPage(int hIndex) const;
    // The view stands at its right end, not merely on its way there.
    bool isAtRightEnd() const;

    // ---- the two ends ----
    // The clear call pair: the clear panel for the clear image, then the stage recorded as cleared.
    void runClear(int clearImage, int stage);
    // The usual game over: blocker on, the bad end's sound, the game-over panel.
    void runGameOver(int endId, std::string_view sound);
    // Only the panel, for the sequences that time the blocker and the sound themselves.
    void showGameOverPanel(int endId);
    // The exit tapped before its item has been used: a rattle, nothing else.
    static void lockedDoor();

    ClearManager* findClearManager() const;
    GameOverManager* findGameOverManager() const;
    static void playSE(std::string_view name);
};

// Equal up to the rounding of a few float steps (a resting view's position compared with 1).
bool approximately(float a, float b);
