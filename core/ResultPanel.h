// What the clear and the game-over panels have in common: the ad views around them, their
// picture, their share buttons and their header.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class ResultSharing;

struct ResultPanel {
    static void hideBanner();
    static void showRectangle();
    static void hideRectangle();
    static void sendPlayLog(int L_ID);
    static void playSE(std::string_view name);
    // Loads the picture at `path` into the image of `imageObject`; an empty picture when it is missing.
    static void setPicture(const engine::ObjectHandle& imageObject, const std::string& path);
    // Makes `call` the button's only tap action; `handler` names it for playscripts.
    static void setTapAction(engine::Button* button, std::string handler, std::function<void()> call,
                             std::string argument = {});
    // The header label: the scene's, else the one tagged `tag` (remembered); null when none.
    static engine::Text* findHeader(engine::ComponentHandle<engine::Text>& header, std::string_view tag);
    // Chinese has neither share service: the buttons stay hidden and the header is drawn 1.5 times
    // as tall as laid out. `laidOutScaleY` keeps that height so a second showing does not stretch
    // it again. Elsewhere both buttons show.
    static void showSharesOrStretchHeader(engine::Text* header, std::optional<float>& laidOutScaleY,
                                          engine::Button* twitter, engine::Button* line);
    // The run's sharing manager; null, with the singletons' log line, when none is loaded.
    static ResultSharing* sharing();
};
