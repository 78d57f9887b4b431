#include "core/GuiDebug.h"

#include "core/DebugTest.h"
#include "engine/core/Log.h"

void GuiDebug::awake() {
    hideUnlessDebugBuild(*this);
    if (debugText) laidOutText_ = debugText->getText();
}

void GuiDebug::Log(const std::string& msg) {
    engine::log::info(msg);
}

void GuiDebug::onPushDebug() {
    engine::GameObject* panel = debugPanel.get();
    if (!panel) return;
    if (panel->activeSelf()) {
        panel->hide();
        return;
    }
    panel->show();
    if (!debugText) return;
    // The lines of this moment replace those of the last opening, so none is shown twice.
    std::string text = laidOutText_;
    for (const std::string& line : engine::log::recentLines(LINES_SHOWN))
        text += line + "\n";
    debugText->setText(std::move(text));
}

ENGINE_REGISTER_COMPONENT(GuiDebug)
