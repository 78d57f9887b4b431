// The how-to panel: a two-page animated lesson. Page 1: a finger taps the key in the room, which
// turns into an item in the slot. Page 2: the item glides to the door's lock and the door opens.
// Every opening starts again from page 1.
#pragma once

#include "engine/input/BackKey.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class HowToManager : public engine::Component, public engine::BackKeyHandler {
    ENGINE_COMPONENT(HowToManager)
public:
    // timing of the lesson, seconds
    static constexpr double TAP_DELAY = 1.0;     // page 1: before the finger taps
    static constexpr double TAP_DURATION = 0.3;  // each way of the finger's tilt
    static constexpr float TAP_ANGLE = 30.0f;    // degrees, counter-clockwise
    static constexpr double MOVE_DELAY = 0.5;    // page 2: before the item moves
    static constexpr double MOVE_DURATION = 1.0; // the item's way to the lock
    static constexpr double FINISH_DELAY = 0.3;  // from the item's arrival to the open door

    // scene data
    engine::ObjectHandle finger;        // the pointing finger, tilted to tap
    engine::ObjectHandle key;           // the key in the room
    engine::ObjectHandle item;          // the key as an item, in the slot
    engine::ObjectHandle fingerTarget1; // the marker on what the finger touches
    engine::ObjectHandle fingerTarget2; // where the item is taken
    engine::ObjectHandle tapMark; // the ring where the finger lands, shown at the tap (its clip hides it)
    engine::Sprite bg1;           // the room before the tap
    engine::Sprite bg2;           // the key in the slot and its way to the lock
    engine::Sprite bg3;           // the door opened
    // The picture that shows bg1-bg3; the panel's own picture when not set.
    engine::ComponentHandle<engine::Image> background;
    engine::ObjectHandle btnNext;        // next on page 1, finish on page 2
    engine::Sprite btnFirstImage;        // btnNext's face on page 1
    engine::Sprite btnFinishImage;       // its face on page 2
    engine::ObjectHandle btnFirstLabel;  // the caption that goes with btnFirstImage, if any
    engine::ObjectHandle btnFinishLabel; // the caption that goes with btnFinishImage, if any
    engine::ComponentHandle<engine::Text> howtoText;

    // state
    engine::Vec2 oldItemPos;     // the item's start, world space
    bool isFinishButton = false; // page 2 is showing

    static void describe(engine::TypeBuilder<HowToManager>& t);

    // Each time the panel is shown: page 1.
    void onEnable() override;
    // Each time it is hidden: back to page 1, so the lesson always starts from its beginning.
    void onDisable() override;
    // The lesson has no close button of its own: the back key closes it on either page.
    void onBackKey(engine::InputSystem& input) override;

    // btnNext (bound in the scene): page 2, or close on page 2.
    void onTapNext();
    // The page-1 animation.
    void onStartAnimTap();
    engine::Sequence onNextProcess();
    engine::Sequence finishAnim();
    void resetItems();

private:
    void setBackground(const engine::Sprite& picture);
    void setLessonText(bool secondPage);
    void setNextFace(bool finish);
    engine::SequenceHandle finishing_;
};
