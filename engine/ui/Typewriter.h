// Reveals the text label on its object character by character as its progress goes from 0 to 1
// (the dungeon's messages tween the progress).
#pragma once

#include "engine/scene/TypeRegistry.h"

namespace engine {

class Typewriter : public Component {
    ENGINE_COMPONENT(Typewriter)
public:
    static void describe(TypeBuilder<Typewriter>& t) {
        t.field("progress", &Typewriter::getProgress, &Typewriter::setProgress);
    }

    void awake() override { setProgress(progress_); }
    // 0 shows nothing, 1 the whole text; the layout stays that of the whole text throughout.
    void setProgress(float value);
    float getProgress() const { return progress_; }
    // "typing": "yes" until the whole text shows, then "no".
    std::optional<std::string> checkedField(std::string_view name) const override;

private:
    float progress_ = 1.0f;
};

} // namespace engine
