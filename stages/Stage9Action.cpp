#include "stages/Stage9Action.h"

#include "engine/Engine.h"
#include "sound/SEConst.h"
#include "stages/StageActionMotion.h"
#include "text/Const.h"

void Stage9Action::describe(engine::TypeBuilder<Stage9Action>& t) {
    describeCommon(t);
    t.field("object_door", &Stage9Action::object_door)
        .field("object_rope", &Stage9Action::object_rope)
        .field("object_item1", &Stage9Action::object_item1)
        .field("item1", &Stage9Action::item1)
        .field("object_anim02", &Stage9Action::object_anim02)
        .field("object_anim03", &Stage9Action::object_anim03)
        .field("image_door_open", &Stage9Action::image_door_open)
        .field("image_door_open_boss", &Stage9Action::image_door_open_boss)
        .field("image_door_close", &Stage9Action::image_door_close)
        .field("image_rope0", &Stage9Action::image_rope0)
        .field("image_rope1", &Stage9Action::image_rope1)
        .field("image_rope2", &Stage9Action::image_rope2);
    t.handler("onTapKetchap", &Stage9Action::onTapKetchap)
        .handler("onTapItemGetOk", &Stage9Action::onTapItemGetOk)
        .handler("onTapRope", &Stage9Action::onTapRope)
        .handler("onTapDoor", &Stage9Action::onTapDoor)
        .handler("ResetItem1Pos", &Stage9Action::ResetItem1Pos);
}

// ---- start-up ----

void Stage9Action::awake() {
    item1Pos = saveStartAndHide(item1);
    findManagers();
    ensureStageManager();
}

void Stage9Action::registerHandlers(ActionManager& actions) {
    actions.AddCallback({*this, &Stage9Action::ResetItem1Pos});
    actions.AddAction({*this, &Stage9Action::ItemUseAction});
}

// ---- taps ----

void Stage9Action::onTapKetchap() {
    if (object_item1) object_item1->hide();
    beginItemGet(Const::POP_ITEM_KETCHAP);
}

void Stage9Action::onTapItemGetOk() {
    finishItemGet({}, item1);
}

void Stage9Action::onTapRope() {
    showBlocker();
    playSE(SEConst::s_dead);
    setSprite(object_rope, image_rope1);
    engine::startSequence(*this, anim03());
}

void Stage9Action::onTapDoor() {
    showBlocker();
    setSpriteWithSpring(object_door, image_door_open_boss);
    playSE(SEConst::s_door_open);
    engine::startSequence(*this, doGameOver1());
}

// ---- the drop ----

void Stage9Action::ItemUseAction(const std::string& self, const std::string& target, const std::string&,
                                 const std::string&) {
    if (self != "item1" || target != "Image_rope") return;
    onItemUse();
}

void Stage9Action::onItemUse() {
    showBlocker();
    playSE(SEConst::s_damage);
    if (item1) item1->hide();
    setSprite(object_rope, image_rope2);
    engine::startSequence(*this, anim02());
}

void Stage9Action::ResetItem1Pos() {
    if (!isKeyDropToDoor) putBack(item1, item1Pos);
}

// ---- sequences ----

engine::Sequence Stage9Action::ropeScene(std::string_view sound, engine::ObjectHandle animation,
                                         bool withKetchup) {
    co_await engine::wait(0.7);
    playSE(sound);
    if (animation) animation->show();
    setSpriteWithSpring(object_door, image_door_open);
    co_await engine::wait(1.5);
    setSprite(object_rope, image_rope0);
    co_await engine::wait(2.0);
    setSprite(object_door, image_door_close);
    if (animation) animation->hide();
    engine::startSequence(*this, withKetchup ? doClear() : doGameOver2());
}

engine::Sequence Stage9Action::anim02() {
    return ropeScene(SEConst::s_ani2, object_anim02, true);
}

engine::Sequence Stage9Action::anim03() {
    return ropeScene(SEConst::s_ani3_4, object_anim03, false);
}

engine::Sequence Stage9Action::doClear() {
    co_await engine::wait(0.1);
    runClear(CLEAR_IMAGE, STAGE);
}

engine::Sequence Stage9Action::doGameOver2() {
    co_await engine::wait(0.3);
    playSE(SEConst::s_go2);
    showGameOverPanel(ROPE_END);
}

engine::Sequence Stage9Action::doGameOver1() {
    playSE(SEConst::s_exclam);
    co_await engine::wait(0.7);
    playSE(SEConst::s_go1_4);
    showGameOverPanel(DOOR_END);
}

ENGINE_REGISTER_COMPONENT(Stage9Action)
