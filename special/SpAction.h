// The special stage's dungeon (scene "sp"): the player's cell and facing on the map's floor, steps
// with the pad's held buttons, the talks with the four people, the two holes, the fades into and
// out of the battle, the clear and the way to the ending.
//
// The player figure stays where the scene puts it; the seven world objects (the four people, the
// hole, the ground and the floor) move 64 units against every step, so the scene places them for
// the start cell (21, 92) under the figure. Nothing is stored: every visit starts there.
#pragma once

#include "engine/Engine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/AnimationPlayer.h"
#include "special/BattleExit.h"
#include "special/MapManager.h"
#include "special/SPBattle.h"
#include "special/SPMenuManager.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

class SpAction : public engine::Component, public BattleExit {
    ENGINE_COMPONENT(SpAction)
public:
    enum class PlayerDirection { Front = 0, Back = 1, Right = 2, Left = 3 };

    // ---- the fixed cells (column, row) ----
    static constexpr int startPosX = 21, startPosY = 92;
    static constexpr int fatherX = 10, fatherY = 73;
    static constexpr int teacherX = 15, teacherY = 54;
    static constexpr int friendX = 20, friendY = 35;
    static constexpr int motherX = 31, motherY = 16;
    static constexpr int holeX = 49, holeY = 15, hole2Y = 16;
    static constexpr int battleX = 31, battleY = 7;

    static constexpr float CELL = 64.0f;        // screen units a cell
    static constexpr double STEP_SECONDS = 0.3; // one step's move

    // ---- state ----
    int PlayerX() const { return _playerX; }
    int PlayerY() const { return _playerY; }
    PlayerDirection playerDirect = PlayerDirection::Back;
    bool isMoving = false;    // a step, a fade or the battle runs: no step starts
    bool isResetting = false; // a fall or the return from a battle runs: the holes are not tested
    bool isPushingForward = false, isPushingBackward = false, isPushingRight = false, isPushingLeft = false;

    // ---- scene objects ----
    ENGINE_OPTIONAL_FIELD(engine::ComponentHandle<MapManager>, mapManager); // the "MapManager" object's
    ENGINE_FIELD(engine::ObjectHandle, ground);
    ENGINE_FIELD(engine::ObjectHandle, floor);
    ENGINE_FIELD(engine::ObjectHandle, father);
    ENGINE_FIELD(engine::ObjectHandle, teacher);
    engine::ObjectHandle friendObject; // "friend" in the scene
    ENGINE_FIELD(engine::ObjectHandle, mother);
    ENGINE_FIELD(engine::ObjectHandle, object_hole);
    ENGINE_FIELD(engine::ObjectHandle, hole1);
    ENGINE_FIELD(engine::ObjectHandle, hole2);
    ENGINE_FIELD(engine::ObjectHandle, player);
    ENGINE_FIELD(engine::AnimationPlayer*, anim); // the player's, with the clips walkup, walkdown, ...
    ENGINE_FIELD(engine::Sprite, imgPlayerDefault);
    ENGINE_FIELD(engine::ObjectHandle, Map_EN);
    ENGINE_FIELD(engine::ObjectHandle, Map_KO);
    ENGINE_FIELD(engine::ObjectHandle, Map_ZH);
    ENGINE_FIELD(engine::ObjectHandle, msgWindow);
    ENGINE_FIELD(engine::ObjectHandle, msgText);     // a Text with a Typewriter
    ENGINE_FIELD(engine::ObjectHandle, gameOverlap); // full-screen, black; hidden when clear
    ENGINE_FIELD(engine::ObjectHandle, keyRoot);
    ENGINE_FIELD(engine::ObjectHandle, menuPanel);
    ENGINE_FIELD(engine::ObjectHandle, menuKeys);
    ENGINE_FIELD(engine::ObjectHandle, moveKeys);
    ENGINE_FIELD(engine::ObjectHandle, battleKeys); // the same pad bound to the battle, shown during it
    ENGINE_FIELD(engine::ObjectHandle, battleUI);
    ENGINE_FIELD(engine::ObjectHandle, clearPanel);
    ENGINE_FIELD(engine::ObjectHandle, successImg1);
    ENGINE_FIELD(engine::ObjectHandle, successImg2);
    ENGINE_FIELD(engine::ObjectHandle, buttonNext);
    // the battle and the menu, taken from the script's own object (the "Manager") when left out
    ENGINE_OPTIONAL_FIELD(engine::ComponentHandle<SPBattle>, spBattle);
    ENGINE_OPTIONAL_FIELD(engine::ComponentHandle<SPMenuManager>, spMenuManager);

    static void describe(engine::TypeBuilder<SpAction>& t) { t.required("friend", &SpAction::friendObject); }

    void awake() override;
    void update() override;

    // ---- the pad ----
    ENGINE_HANDLER(onPushDownForward);
    ENGINE_HANDLER(onPushUpForward);
    ENGINE_HANDLER(onPushDownBackward);
    ENGINE_HANDLER(onPushUpBackward);
    ENGINE_HANDLER(onPushDownRight);
    ENGINE_HANDLER(onPushUpRight);
    ENGINE_HANDLER(onPushDownLeft);
    ENGINE_HANDLER(onPushUpLeft);
    ENGINE_HANDLER(onPushOK);      // A: talk
    ENGINE_HANDLER(onPushCancel);  // B: finish the typing, or close the talk window
    ENGINE_HANDLER(onPushStart);   // start: the special-stage menu
    ENGINE_HANDLER(FadeOutEnding); // the clear panel's next button

    // ---- the battle's two ways out ----
    void clearEffect() override;
    void FadeOutBattle() override;

    // What playscripts check: PlayerX, PlayerY, playerDirect (Front, Back, Right, Left).
    std::optional<std::string> checkedField(std::string_view name) const override;

private:
    struct Cell {
        int x;
        int y;
        bool operator==(const Cell&) const = default;
    };

    // ---- cells ----
    Cell cell() const { return {_playerX, _playerY}; }
    bool isHole1() const { return cell() == Cell{holeX, holeY}; }
    bool isHole2() const { return cell() == Cell{holeX, hole2Y}; }
    bool isBattle() const { return cell() == Cell{battleX, battleY}; }
    bool isFather() const;
    bool isTeacher() const;
    bool isFriend() const;
    bool isMother() const;
    // The message of the person the player faces, empty when they face no one.
    std::string_view personMessage() const;

    // ---- walking ----
    void checkHole();
    void checkBattle();
    void moveUp() { step(PlayerDirection::Back, 0, -1); }
    void moveDown() { step(PlayerDirection::Front, 0, 1); }
    void moveRight() { step(PlayerDirection::Right, 1, 0); }
    void moveLeft() { step(PlayerDirection::Left, -1, 0); }
    void step(PlayerDirection direction, int dx, int dy);
    // A person stands in the way of that step from the player's cell.
    bool isPersonInTheWay(PlayerDirection direction) const;
    void playWalk(PlayerDirection direction);
    // The world moves at once by `cells` against the player's move of that many cells.
    void jumpWorld(int dx, int dy);
    std::array<engine::GameObject*, 7> worldObjects() const;

    // ---- talking ----
    bool isTyping() const;
    void startTyping();
    void completeTyping();

    // ---- timed sequences ----
    engine::Sequence onIntoHole(int hole);
    engine::Sequence FadeBackDungeon(double seconds);
    engine::Sequence onIntoBattle();
    engine::Sequence FadeToBattle();
    engine::Sequence returnFromBattle();
    engine::Sequence clearSequence();
    engine::Sequence loadEnding();
    // Shows the blocker and tweens its black from `from` to `to` opacity over `seconds`.
    engine::Sequence fadeBlocker(float from, float to, double seconds);

    int _playerX = startPosX;
    int _playerY = startPosY;
    engine::TweenHandle typing_;
};
