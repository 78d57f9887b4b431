#include "core/GuiDebug.h"

#include "core/DebugTest.h"

void GuiDebug::awake() {
    hideUnlessDebugBuild(*this);
}

void GuiDebug::Log(const std::string& msg) {
    msgList.push_back(msg + "\n");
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
    // Only the new messages: adding the whole list at every opening would repeat the old ones.
    std::string text = debugText->getText();
    for (; shownCount_ < msgList.size(); ++shownCount_)
        text += msgList[shownCount_];
    debugText->setText(std::move(text));
}

ENGINE_REGISTER_COMPONENT(GuiDebug)
