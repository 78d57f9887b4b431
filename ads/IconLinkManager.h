// The promotion icons of the maker's other apps (sibling apps 1–3): for each slot its store link,
// a short name for the log, and its picture, which goes onto the icon button tagged "iconlinkN".
#pragma once

#include "engine/scene/SingletonComponent.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Sequence.h"

#include <array>
#include <string>
#include <string_view>

class IconLinkManager : public engine::SingletonComponent<IconLinkManager> {
    ENGINE_COMPONENT(IconLinkManager)
public:
    static constexpr int SLOTS = 3;
    static constexpr std::array<std::string_view, SLOTS> ICON_TAGS = {"iconlink1", "iconlink2", "iconlink3"};

    // From the deployment settings unless the scene sets them.
    std::string icon1Url, icon2Url, icon3Url;
    std::string link1Name, link2Name, link3Name;
    // The slots' pictures: the icons shipped with the game, taken from the settings by the loading steps.
    engine::Sprite icondata1, icondata2, icondata3;
    // A picture is waiting to be put on its button.
    bool icon1Loaded = false, icon2Loaded = false, icon3Loaded = false;

    static void describe(engine::TypeBuilder<IconLinkManager>& t);

    // Slot 1–3; any other id gives an empty string.
    std::string GetIconLink(int id) const;
    std::string GetLinkName(int id) const;
    // The slot's picture (none for an id outside 1–3 or a slot without one).
    engine::Sprite getIconData(int id) const;
    // Puts every slot's picture on its tagged button, on whatever screen (the ending calls it).
    void showIconLinksEnding();
    // The title's automatic display: waiting pictures go on their buttons, only on the title.
    void showIconLinksAuto();
    // One slot's loading step: a frame later the slot's shipped picture is taken and marked waiting.
    engine::Sequence getIconDataFromStrage(int id);

    void awake() override;
    void update() override;

private:
    struct SlotFields {
        std::string IconLinkManager::*url;
        std::string IconLinkManager::*name;
        engine::Sprite IconLinkManager::*picture;
        bool IconLinkManager::*loaded;
    };
    static constexpr std::array<SlotFields, SLOTS> SLOT_FIELDS = {{
        {&IconLinkManager::icon1Url, &IconLinkManager::link1Name, &IconLinkManager::icondata1,
         &IconLinkManager::icon1Loaded},
        {&IconLinkManager::icon2Url, &IconLinkManager::link2Name, &IconLinkManager::icondata2,
         &IconLinkManager::icon2Loaded},
        {&IconLinkManager::icon3Url, &IconLinkManager::link3Name, &IconLinkManager::icondata3,
         &IconLinkManager::icon3Loaded},
    }};
    static const SlotFields* slotFields(int id);
    void startLoading();
    void putIcon(int id);

    // The first object of the title screen the pictures were last loaded for: a later title screen
    // is new, with bare buttons, and has them loaded again.
    engine::ObjectHandle titleSeen_;
    bool sawTitle_ = false;
};

// On an icon button: opens the store link of its slot.
class IconLink : public engine::Component {
    ENGINE_COMPONENT(IconLink)
public:
    static void describe(engine::TypeBuilder<IconLink>& t) {
        t.handler("OnTapIconLink", &IconLink::OnTapIconLink);
    }

    void OnTapIconLink(int id);
};
