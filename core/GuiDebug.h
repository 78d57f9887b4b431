// An on-screen log panel for debug builds: opening it shows the log's last lines under the text
// the scene laid out.
#pragma once

#include "engine/ui/Text.h"

#include <cstddef>
#include <string>

class GuiDebug : public engine::Component {
    ENGINE_COMPONENT(GuiDebug)
public:
    // As many as the panel's label holds at its size.
    static constexpr size_t LINES_SHOWN = 14;

    engine::ObjectHandle debugPanel;
    engine::Text* debugText = nullptr;

    static void describe(engine::TypeBuilder<GuiDebug>& t) {
        t.field("debugPanel", &GuiDebug::debugPanel).field("debugText", &GuiDebug::debugText);
        t.handler("Log", &GuiDebug::Log).handler("onPushDebug", &GuiDebug::onPushDebug);
    }

    void awake() override;
    // A message of the scene's own, into the log with the rest.
    void Log(const std::string& msg);
    // Closes the panel, or opens it with the log's last lines as they are now.
    void onPushDebug();

private:
    std::string laidOutText_; // the label's text from the scene, kept above the lines
};
