// The vocabulary stage scripts are written in: the scene's managers and tap blocker, the item slot,
// the registration with the scene's ActionManager, the item get, pictures, doors and lockers,
// sounds, the two ends, pages, time, tweens, the store and room changes. A stage script includes
// this header and its own, nothing else; stages/README.md is the guide.
//
// A stage script derives from StageAction, declares the objects and pictures it uses with
// ENGINE_FIELD and its tap handlers with ENGINE_HANDLER, runs its start-up in awake() from the
// helpers below (in the order the stage needs), and overrides ItemUseAction and ResetItemPos when
// it has draggable items. It sits on the scene's "Manager" object, beside the managers it talks to.
#pragma once

#include "core/ItemManager.h"
#include "core/SnapScrollView.h"
#include "engine/Engine.h"
#include "engine/ui/AnimationPlayer.h"
#include "engine/ui/Image.h"
#include "sound/SEConst.h"
#include "stages/ItemSlotList.h"
#include "text/Const.h"
#include "text/LangTexts.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class ClearManager;
class GameOverManager;

class StageAction : public engine::Component {
    ENGINE_FIELDS_OF(StageAction)
public:
    // The tag and name of the object that carries the scene's managers.
    static constexpr std::string_view MANAGER = "Manager";
    // The object that carries the scene's paged room view.
    static constexpr std::string_view SCROLL_VIEW = "ScrollView";

    // What a drop report says: the dragged item's name and tag, the touched object's name and tag.
    struct ItemDrop {
        const std::string& item;
        const std::string& target;
        const std::string& tag;
        const std::string& targetTag;
    };

    // ---- the fields every stage shares ----
    ENGINE_FIELD(engine::ObjectHandle, gameOverlap); // the tap blocker; hidden when the scene starts
    // Taken from the scene when it leaves them out, once the script is active:
    ENGINE_OPTIONAL_FIELD(engine::ComponentHandle<ItemManager>, itemManager); // the "Manager" object's
    ENGINE_OPTIONAL_FIELD(engine::ObjectHandle, clearManager); // the "Manager", asked for its ClearManager
    ENGINE_OPTIONAL_FIELD(engine::ObjectHandle,
                          gameOverManager); // the "Manager", asked for its GameOverManager
    ENGINE_OPTIONAL_FIELD(engine::ComponentHandle<SnapScrollView>, snapScroll); // the "ScrollView" object's

    // The slot objects with their homes and, in stages that hand items out through it, the list.
    ItemSlotList itemList;
    std::string tappedItem; // the entry of the item whose pop-up is showing (stages with a list)

    // The shared fields come with every stage. A stage that describes itself (a handler with an
    // argument) calls StageAction::describe(t) first.
    template <class T> static void describe(engine::TypeBuilder<T>& t) { t.template declared<StageAction>(); }

    // Finds the managers the scene left unset, then registers ResetItemPos and ItemUseAction,
    // each time the script becomes active; nothing without a "Manager". A stage that overrides
    // onEnable calls this one.
    void onEnable() override;

    // ---- the drop and the reset, called by the scene's ActionManager ----
    // Every drop report, while the item is still held. Nothing unless the stage overrides it.
    virtual void ItemUseAction(const ItemDrop& drop);
    // Once a drag ends: every slot object back home unless the stage overrides it.
    virtual void ResetItemPos();

protected:
    // ---- the common start-up, in awake() ----
    // Stages 1-3 close the item pop-up themselves rather than trusting the scene.
    void hideItemPop();
    // From stage 3 on, a stage played straight from the editor or a test still has a StageManager.
    static void ensureStageManager();
    // The in-stage menu's how-to, as its button opens it.
    static void openHowTo();
    // Gets the how-to's pictures decoded while the scene wakes, for a start() that opens it.
    static void prepareHowTo();

    // ---- the tap blocker ----
    void showBlocker();
    void hideBlocker();

    // ---- pictures, lockers and doors ----
    // The object's Image shows the picture (an error in the log when it has none).
    static void setSprite(const engine::ObjectHandle& object, const engine::Sprite& sprite);
    static void setSprite(engine::GameObject& object, const engine::Sprite& sprite);
    // Picture `index` of a set (a figure by the way it faces); an error in the log past its end.
    static void setSprite(engine::GameObject& object, const std::vector<engine::Sprite>& pictures,
                          std::size_t index);
    // The same, the object's rectangle taking the picture's own size.
    static void setSpriteAtOwnSize(const engine::ObjectHandle& object, const engine::Sprite& sprite);
    // The object's Image tinted (a spot that starts see-through turns opaque white).
    static void setColor(const engine::ObjectHandle& object, engine::Color color);
    // Flips isOpen, plays the sound and shows the matching picture; returns the new isOpen.
    static bool toggleOpen(bool& isOpen, const engine::ObjectHandle& object, const engine::Sprite& open,
                           const engine::Sprite& closed, std::string_view sound);
    // Opens what is closed (sound, picture, isOpen set); true when this call opened it, false and
    // nothing at all when it was open already.
    static bool openOnce(bool& isOpen, const engine::ObjectHandle& object, const engine::Sprite& open,
                         std::string_view sound);
    // The door that opens on a first tap ("s_door_open") and leads on at the next: true when this
    // tap opened it, so the handler stops there.
    static bool openDoorOnFirstTap(bool& isOpened, const engine::ObjectHandle& door,
                                   const engine::Sprite& open);
    // The exit tapped before its item has been used: a rattle, nothing else.
    static void lockedDoor();
    // The key touches the door: used (isUsed set), "s_door_open", the slot item gone, the door open.
    static void unlockWith(bool& isUsed, const engine::ObjectHandle& slotItem,
                           const engine::ObjectHandle& door, const engine::Sprite& open);
    // The object's Image turns clear white: still there, unseen. With `takesTaps` false, taps
    // pass through it as well.
    static void makeClear(const engine::ObjectHandle& object, bool takesTaps = true);
    // Whether taps reach the object's picture (a bear in a crack out of reach, then within it).
    static void setTakesTaps(const engine::ObjectHandle& object, bool takesTaps);

    // ---- scene animations ----
    // Switches on the object's animation player: its clip marked playOnEnable starts.
    static void switchOnAnimation(const engine::ObjectHandle& object);

    // ---- the item get ----
    // The tap on the item: blocker on, "s_get", the pop-up with the item's picture (which also
    // records the item as owned). The second form sets the stage's has-item flag, the third
    // `tappedItem` for the slot list, with a sound of its own where the item is no thing (the boss).
    void beginItemGet(std::string_view popItem);
    void beginItemGet(std::string_view popItem, bool& hasItem);
    void beginItemGet(std::string_view popItem, std::string_view entry,
                      std::string_view sound = SEConst::s_get);
    // The pop-up's OK, first step: "s_OK" and the pop-up closes.
    void closeItemPop();
    // The whole OK with nothing in between: the pop-up closes, the item leaves the room for its
    // slot (or, with no objects given, `tappedItem` joins the slot list), and the blocker goes.
    void finishItemGet(const engine::ObjectHandle& sceneItem, const engine::ObjectHandle& slotItem);
    void finishItemGet();

    // Onto the target it was used on (world position), for items that stay where they were used.
    static void putOnto(const engine::ObjectHandle& slot, const engine::ObjectHandle& target);

    // ---- sounds and music ----
    static void playSE(std::string_view name);
    void playSEAfter(std::string_view name, double seconds);
    // One looping effect at a time (rain, thunder, a television's noise): the loop playing stops
    // first.
    static void playLoopSE(std::string_view name);
    static void stopLoopSE();
    // Cross-fades the music to that tune; stopMusic() stops it at once.
    static void playMusic(std::string_view name);
    static void stopMusic();

    // ---- the two ends ----
    // The clear call pair: the clear panel for the clear image, then the stage recorded as cleared.
    // Only the first call of a stage's life counts.
    void stageClear(int clearImage, int stage);
    // The bad end's sound, then its panel. The blocker is the caller's: most show it first.
    void gameOver(int endId, std::string_view sound);
    // Only the panel, for sequences that play the sound after it.
    void showGameOverPanel(int endId);
    // The same after a wait, in a sequence that ends with the scene.
    void stageClearAfter(double seconds, int clearImage, int stage);
    void gameOverAfter(double seconds, int endId, std::string_view sound);

    // ---- pages ----
    // The view rests on, or is moving to, that page.
    bool isOnPage(int hIndex) const;
    // The view stands at its right end, not merely on its way there.
    bool isAtRightEnd() const;

    // ---- languages ----
    // The language in use, by the selection rule: Chinese, then Korean, then English, else Japanese.
    static TextLang language();
    // The one of four per-language values (pictures, identifiers) for the language in use.
    template <class T> static const T& byLanguage(const T& ja, const T& en, const T& ko, const T& zh) {
        return pickByLang(language(), ja, en, ko, zh);
    }

    // ---- time, tweens, the store, rooms ----
    // Starts a timed sequence that ends with the scene; a delayed call likewise.
    engine::SequenceHandle runSequence(engine::Sequence sequence);
    engine::SequenceHandle after(double seconds, std::function<void()> call);
    // Removes the object from the scene that many seconds from now (someone who has left).
    void removeAfter(const engine::ObjectHandle& object, double seconds);
    // The game time the current frame advanced by, for per-frame timers.
    static double frameSeconds();
    // Moves the object's local position by `delta` from where it stands, over `seconds`.
    static engine::TweenHandle moveBy(const engine::ObjectHandle& object, engine::Vec2 delta, double seconds);
    // Stops a running tween where it is (no completion) and forgets it; nothing when it has ended.
    static void cancelTween(engine::TweenHandle& tween);
    static engine::KeyValueStore& store();
    // Leaves for the room scene ("stage10-2"): the tap blocker shows and turns black over a
    // second, then the room loads.
    void fadeToRoom(std::string_view scene);
    // The banner ad goes (until the next scene that shows one).
    static void hideBanner();

private:
    bool hasCleared_ = false; // the clear has begun: nothing runs it again

    // Takes the "Manager" object (and its ItemManager) and the "ScrollView"'s paged view for
    // whatever the scene left unset.
    void findManagers();
    void onDrop(const std::string& item, const std::string& target, const std::string& tag,
                const std::string& targetTag);
    // Blocker, sound, pop-up: the first half of every item get.
    void openItemGet(std::string_view popItem, std::string_view sound);
    ClearManager* findClearManager() const;
    GameOverManager* findGameOverManager() const;
};

// Equal up to the rounding of a few float steps (a resting view's position compared with 1).
bool approximately(float a, float b);
