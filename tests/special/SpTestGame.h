// The test game for the special stage's battle and menu: the built assets (the real battle and menu
// prefabs, pictures, sounds, texts) with a scenes folder of its own holding a scene wired as the
// special stage wires them, a recorder for the battle's way out, and the battle's pad as handlers.
#pragma once

#include "../support/TestGame.h"
#include "engine/playscript/FakeAdService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "special/SPBattle.h"
#include "special/SPMenuManager.h"

#include <stdexcept>
#include <string>

namespace sp_test {

// What the battle has handed back to the dungeon.
struct ExitRecorder : BattleExit {
    int cleared = 0;
    int lost = 0;
    void clearEffect() override { ++cleared; }
    void FadeOutBattle() override { ++lost; }
};

// The battle and menu prefabs, the managers on "Manager" with the scene fields the special stage
// gives them, a stand-in for the movement pad, and the long-lived managers a player brings along.
inline const char* const SP_SCENE = R"({"objects": [
  {"name": "Services", "rect": {"size": [0, 0]},
   "components": [{"type": "LocalizeUtil"}, {"type": "AdManager"}, {"type": "BgmManager", "DebugMode": false}]},
  {"name": "Manager", "tag": "Manager", "rect": {"size": [0, 0]}, "components": [
    {"type": "GameOverManager"},
    {"type": "SPBattle", "MsgWindow": "SpBattleUI/battleUI/MsgWindow", "CommandWinow": "SpBattleUI/battleUI/CommandWinow", "SubCommandWindow": "SpBattleUI/battleUI/SubCommandWindow", "MsgText": "SpBattleUI/battleUI/MsgWindow/MsgText", "CommandText": "SpBattleUI/battleUI/CommandWinow/CommandText", "SubCommandText": "SpBattleUI/battleUI/SubCommandWindow/SubCommandText", "MentalText": "SpBattleUI/battleUI/StatusWindow/MentalText", "imgCommandNames": "SpBattleUI/battleUI/CommandWinow/commandNames", "commandNames": "ui/sp/battle/commands_JP", "commandNames_EN": "ui/sp/battle/commands_EN", "commandNames_KO": "ui/sp/battle/commands_KO", "commandNames_ZH": "ui/sp/battle/commands_ZH", "commandArrows": ["SpBattleUI/battleUI/CommandWinow/commandArrows/Arrow1", "SpBattleUI/battleUI/CommandWinow/commandArrows/Arrow2", "SpBattleUI/battleUI/CommandWinow/commandArrows/Arrow3"], "subCommandArrows": ["SpBattleUI/battleUI/SubCommandWindow/subCommandArrows/Arrow1", "SpBattleUI/battleUI/SubCommandWindow/subCommandArrows/Arrow2"], "commandArrows_ZH": ["SpBattleUI/battleUI/CommandWinow/commandArrows_ZH/Arrow1", "SpBattleUI/battleUI/CommandWinow/commandArrows_ZH/Arrow2", "SpBattleUI/battleUI/CommandWinow/commandArrows_ZH/Arrow3"], "subCommandArrows_ZH": ["SpBattleUI/battleUI/SubCommandWindow/subCommandArrows_ZH/Arrow1", "SpBattleUI/battleUI/SubCommandWindow/subCommandArrows_ZH/Arrow2"], "commandArrows_KO": ["SpBattleUI/battleUI/CommandWinow/commandArrows_KO/Arrow1", "SpBattleUI/battleUI/CommandWinow/commandArrows_KO/Arrow2", "SpBattleUI/battleUI/CommandWinow/commandArrows_KO/Arrow3"], "subCommandArrows_KO": ["SpBattleUI/battleUI/SubCommandWindow/subCommandArrows_KO/Arrow1", "SpBattleUI/battleUI/SubCommandWindow/subCommandArrows_KO/Arrow2"], "imgStatus": "SpBattleUI/battleUI/StatusWindow", "imgMsg": "SpBattleUI/battleUI/MsgWindow", "imgCommand": "SpBattleUI/battleUI/CommandWinow", "imgSubCommand": "SpBattleUI/battleUI/SubCommandWindow", "fullMentalStatus": "ui/sp/battle/status_full_JP", "fullMentalStatus_EN": "ui/sp/battle/status_full_EN", "fullMentalStatus_KO": "ui/sp/battle/status_full_KO", "fullMentalStatus_ZH": "ui/sp/battle/status_full_ZH", "lowMentalStatus": "ui/sp/battle/status_low_JP", "lowMentalStatus_EN": "ui/sp/battle/status_low_EN", "lowMentalStatus_KO": "ui/sp/battle/status_low_KO", "lowMentalStatus_ZH": "ui/sp/battle/status_low_ZH", "noMentalStatus": "ui/sp/battle/status_no_JP", "noMentalStatus_EN": "ui/sp/battle/status_no_EN", "noMentalStatus_KO": "ui/sp/battle/status_no_KO", "noMentalStatus_ZH": "ui/sp/battle/status_no_ZH", "fullwMentalMsg": "ui/sp/battle/msg_full", "lowMentalMsg": "ui/sp/battle/msg_low", "noMentalMsg": "ui/sp/battle/msg_no", "fullMentalCom1": "ui/sp/battle/com1_full", "fullMentalCom2": "ui/sp/battle/com2_full", "lowMentalCom1": "ui/sp/battle/com1_low", "lowMentalCom2": "ui/sp/battle/com2_low", "gameoverlap": "SpBattleUI/battleUI/gameoverlap", "battleUI": "SpBattleUI/battleUI"},
    {"type": "SPMenuManager", "hintManager": "SpMenu/HintPanel", "menuPanel": "SpMenu/menuPanel", "menuKey": "SpMenu/menuKeys", "moveKey": "moveKeys", "menuCursor1": "SpMenu/menuPanel/menuCursor1", "menuCursor2": "SpMenu/menuPanel/menuCursor2", "menuCursor3": "SpMenu/menuPanel/menuCursor3", "btnHint": "SpMenu/menuPanel/btnHint", "btnSound": "SpMenu/menuPanel/btnSound", "btnRetry": "SpMenu/menuPanel/btnRetry", "retryContent": "SpMenu/retryContent", "soundOn": "ui/sp/menu/sound_on", "soundOff": "ui/sp/menu/sound_off", "imgHint": "ui/sp/menu/hint_before_JP", "imgHint_EN": "ui/sp/menu/hint_before_EN", "imgHint_KO": "ui/sp/menu/hint_before_KO", "imgHint_ZH": "ui/sp/menu/hint_before_ZH", "imgHint2": "ui/sp/menu/hint_after_JP", "imgHint2_EN": "ui/sp/menu/hint_after_EN", "imgHint2_KO": "ui/sp/menu/hint_after_KO", "imgHint2_ZH": "ui/sp/menu/hint_after_ZH"}
  ]},
  {"name": "moveKeys", "rect": {"size": [0, 0]}},
  {"prefab": "SpBattleUI", "name": "SpBattleUI"},
  {"prefab": "SpMenu", "name": "SpMenu"},
  {"prefab": "StageTitleFade", "name": "StageTitleFade"}
]})";

class SpTestGame : public test_support::TestGame {
public:
    explicit SpTestGame(const std::string& language = "Japanese") {
        linkBuiltAssets();
        linkBuiltPrefabs();
        test_support::Setup setup;
        setup.drawFrames = false;
        setup.ads = &ads;
        start(setup);
        engine::Localization::instance().setCurrentLanguage(language);
        writeScene("sp", SP_SCENE);
        writeScene("select", R"({"objects": []})");
        open("sp");
        battle().setExit(&exit);
    }
    ~SpTestGame() override { stop(); } // before the ad service it holds goes

    SPBattle& battle() { return component<SPBattle>("Manager"); }
    SPMenuManager& menu() { return component<SPMenuManager>("Manager"); }

    // An object of the scene by name, hidden or not.
    engine::GameObject& object(const std::string& name) override {
        const auto found = scenes().findAllNamed(name, true);
        if (found.empty()) throw std::runtime_error("no object named " + name); // the test fails, naming it
        return *found.front();
    }
    std::string picture(const std::string& path) {
        return at(path).getComponent<engine::Image>()->getSprite().path;
    }
    std::string text(const std::string& name) { return component<engine::Text>(name).getText(); }

    engine::FakeAdService ads;
    ExitRecorder exit;
};

} // namespace sp_test
