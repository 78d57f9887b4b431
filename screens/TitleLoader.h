// The start scene's loader: blinks the loading text while the title scene loads in the background;
// the engine switches to the title as soon as it is ready.
#pragma once

#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Sequence.h"
#include "engine/ui/CanvasGroup.h"

#include <memory>

class TitleLoader : public engine::Component {
    ENGINE_COMPONENT(TitleLoader)
public:
    engine::ComponentHandle<engine::CanvasGroup> textLoadingCG; // the loading text; may be absent
    std::shared_ptr<engine::AsyncSceneLoad> async;

    static void describe(engine::TypeBuilder<TitleLoader>& t) {
        t.field("textLoadingCG", &TitleLoader::textLoadingCG);
    }

    void start() override;
    // The loading text's opacity from 1 to 0 in 0.5 s and back, without end.
    engine::Sequence textBlink();
    // Loads the title in the background; once it is in, the blinking stops.
    engine::Sequence LoadScene();
};
