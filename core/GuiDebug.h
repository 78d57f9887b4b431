// An on-screen log panel for debug builds: messages are collected and shown when the panel opens.
#pragma once

#include "engine/ui/Text.h"

#include <string>
#include <vector>

class GuiDebug : public engine::Component {
    ENGINE_COMPONENT(GuiDebug)
public:
    engine::ObjectHandle debugPanel;
    engine::Text* debugText = nullptr;
    std::vector<std::string> msgList; // each message with its line break

    static void describe(engine::TypeBuilder<GuiDebug>& t) {
        t.field("debugPanel", &GuiDebug::debugPanel).field("debugText", &GuiDebug::debugText);
        t.handler("Log", &GuiDebug::Log).handler("onPushDebug", &GuiDebug::onPushDebug);
    }

    void awake() override;
    void Log(const std::string& msg);
    // Closes the panel, or opens it with the messages that came since it was last opened.
    void onPushDebug();

private:
    size_t shownCount_ = 0; // messages already added to the text
};
