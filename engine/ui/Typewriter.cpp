#include "engine/ui/Typewriter.h"

#include "engine/render/TextLayout.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Typewriter::setProgress(float value) {
    progress_ = std::clamp(value, 0.0f, 1.0f);
    Text* label = gameObject().getComponent<Text>();
    if (!label) return;
    const auto total = static_cast<float>(utf8CodePointCount(label->getText()));
    label->setVisibleCharacters(progress_ >= 1.0f ? -1 : static_cast<int>(std::floor(total * progress_)));
}

std::optional<std::string> Typewriter::checkedField(std::string_view name) const {
    if (name != "typing") return std::nullopt;
    return progress_ < 1.0f ? "yes" : "no";
}

} // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Typewriter)
