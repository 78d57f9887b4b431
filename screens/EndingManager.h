// The ending: the ending music, a closing speech revealed line by line, the share buttons, then a
// continue button to the news panel and, on the first ending only, a review request; then the title.
#pragma once

#include "engine/scene/TypeRegistry.h"
#include "engine/time/Sequence.h"

#include <string>

class EndingManager : public engine::Component {
    ENGINE_COMPONENT(EndingManager)
public:
    // The share texts' special-stage number.
    static constexpr int SHARE_ID = 25;

    // Scene objects, each hidden until its moment.
    engine::ObjectHandle imgSerifu;
    engine::ObjectHandle Text1, Text2;
    engine::ObjectHandle btnLine, btnTwitter;
    engine::ObjectHandle btnContinued;
    engine::ObjectHandle panelNewInfo;
    engine::ObjectHandle panelReview;
    // The game's store page in the language in use, and the sibling apps' pages; the deployment
    // settings fill the ones the scene leaves empty.
    std::string androidAppUrl;
    std::string androidApp2Url, androidApp3Url;

    static void describe(engine::TypeBuilder<EndingManager>& t);

    // Start-up: the settings and the ending music.
    void awake() override;
    // Before the first frame: the timed reveal.
    void start() override;

    void onTapTwitter();
    void onTapLine();
    void onTapContinued();
    void onTapNewInfoContinue();
    void onTapReviewOK();
    void onTapReviewNG();
    void OnTapApp2Url();
    void OnTapApp3Url();

private:
    engine::Sequence startEnding();
    engine::Sequence totitle();
    void leave();
};
