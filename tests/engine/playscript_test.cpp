// Playscripts on paper: lines into words, words into commands, selectors and what they pick.
#include "engine/playscript/FakeAdService.h"
#include "engine/playscript/PlayscriptParser.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using Words = std::vector<std::string>;

TEST(PlayscriptLexer, SplitsWordsWithQuotesEscapesAndComments) {
    struct Case {
        const char* line;
        Words words;
    };
    const Case cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"# a whole comment", {}},
        {"tap @onTapDoor", {"tap", "@onTapDoor"}},
        {"  tap\t@onTapDoor   ", {"tap", "@onTapDoor"}},
        {"wait 1.5 # the door opens", {"wait", "1.5"}},
        {"wait 1.5#no blank before the comment", {"wait", "1.5"}},
        {"expect text Label \"two words\"", {"expect", "text", "Label", "two words"}},
        {"expect text Label \"a # is not a comment\"", {"expect", "text", "Label", "a # is not a comment"}},
        {R"(expect text L "say \"hi\"")", {"expect", "text", "L", "say \"hi\""}},
        {R"(expect text L "back\\slash")", {"expect", "text", "L", "back\\slash"}},
        {R"(expect text L "line\nbreak")", {"expect", "text", "L", "line\nbreak"}},
        {R"(expect sound "s_SP_OK ")", {"expect", "sound", "s_SP_OK "}},
        {R"(expect text L "")", {"expect", "text", "L", ""}},
        {"expect text L \"x\"# comment", {"expect", "text", "L", "x"}},
        {"tap A\r", {"tap", "A"}},
        {"tap @onTapStage(3)", {"tap", "@onTapStage(3)"}},
    };
    for (const Case& c : cases) {
        const LineWords split = splitWords(c.line);
        EXPECT_EQ(split.error, "") << c.line;
        EXPECT_EQ(split.words, c.words) << c.line;
    }
}

TEST(PlayscriptLexer, RejectsBrokenQuotes) {
    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {
        {R"(expect text L "open)", "no closing quote"},
        {R"(expect text L "ends in \)", "ends the line"},
        {R"(expect text L "tab\t")", "unknown escape \\t"},
        {R"(expect text L ab"c")", "a quote inside a word"},
        {R"(expect text L "ab"c)", "a closing quote must end its word"},
    };
    for (const Case& c : cases) {
        const LineWords split = splitWords(c.line);
        EXPECT_NE(split.error.find(c.error), std::string::npos) << c.line << " gave: " << split.error;
        EXPECT_TRUE(split.words.empty()) << c.line;
    }
}

TEST(PlayscriptSelector, ReadsEveryForm) {
    using K = Selector::Kind;
    struct Case {
        const char* text;
        K kind;
        const char* name;
        std::optional<std::string> argument;
        Words children;
    };
    const Case cases[] = {
        {"Image_door", K::Name, "Image_door", std::nullopt, {}},
        {"Canvas/Room/Image_door", K::Name, "Canvas", std::nullopt, {"Room", "Image_door"}},
        {"@onTapDoor", K::Handler, "onTapDoor", std::nullopt, {}},
        {"@ClearManager.OnTapNext", K::Handler, "ClearManager.OnTapNext", std::nullopt, {}},
        {"@onTapStage(3)", K::Handler, "onTapStage", "3", {}},
        {"@onTapStage()", K::Handler, "onTapStage", "", {}},
        {"@pick(a(b)c)", K::Handler, "pick", "a(b)c", {}},
        {"@onTapStage(3)/Label", K::Handler, "onTapStage", "3", {"Label"}},
        {"@onTapMenu/Icon/Glow", K::Handler, "onTapMenu", std::nullopt, {"Icon", "Glow"}},
        {"tag:Manager", K::Tag, "Manager", std::nullopt, {}},
        {"tag:item/key", K::Tag, "item/key", std::nullopt, {}}, // children are told apart when resolving
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<Selector> s = parseSelector(c.text, error);
        ASSERT_TRUE(s) << c.text << ": " << error;
        EXPECT_EQ(s->kind, c.kind) << c.text;
        EXPECT_EQ(s->text, c.name) << c.text;
        EXPECT_EQ(s->argument, c.argument) << c.text;
        EXPECT_EQ(s->children, c.children) << c.text;
        EXPECT_EQ(s->spelled, c.text);
    }
}

TEST(PlayscriptSelector, RejectsMalformedOnes) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"", "missing"},
        {"Panel/", "missing"},
        {"Panel//Ok", "missing"},
        {"/Ok", "missing"},
        {"@", "@handler"},
        {"@.onTap", "@handler"},
        {"@Type.", "@handler"},
        {"@onTapStage(3", "no closing ')'"},
        {"@onTapStage(3)x", "unexpected 'x'"},
        {"@on-tap", "unexpected '-'"},
        {"@onTapMenu/", "missing"},
        {"tag:", "tag:TAG"},
        {"tag:item//key", "tag:TAG"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parseSelector(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(PlayscriptSelector, HandlersMatchByMethodOrQualifiedName) {
    EXPECT_TRUE(handlerMatches("ClearManager.OnTapNext", "OnTapNext"));
    EXPECT_TRUE(handlerMatches("ClearManager.OnTapNext", "ClearManager.OnTapNext"));
    EXPECT_FALSE(handlerMatches("ClearManager.OnTapNext", "GameOverManager.OnTapNext"));
    EXPECT_FALSE(handlerMatches("ClearManager.OnTapNext", "TapNext")); // a whole method name, not a suffix
    EXPECT_FALSE(handlerMatches("Stage1Action.onTapPot", "Stage1Action.onTap"));
    EXPECT_TRUE(handlerMatches("onTapPot", "onTapPot")); // code-set actions may carry a bare name
}

TEST(PlayscriptParser, ReadsCommandsAndTheirArguments) {
    const ParsedScript script = parsePlayscript("# a script\n"
                                                "device-lang English\n"
                                                "store stage 3\n"
                                                "start select\n"
                                                "\n"
                                                "drag tag:item/key to Image_door   # onto the door\n"
                                                "wait 0.5\n"
                                                "expect text @onTapStage(3)/Label \"Stage 3\"\n"
                                                "expect store stage -1\n"
                                                "start\n"
                                                "drag-at 10,-20.5 to 1080,1920\n"
                                                "hold-at 540,300 1.5\n");
    ASSERT_EQ(script.error, "");
    ASSERT_EQ(script.commands.size(), 10u);
    const Command& drag = script.commands[3];
    EXPECT_EQ(drag.verb, Verb::Drag);
    EXPECT_EQ(drag.line, 6);
    ASSERT_EQ(drag.selectors.size(), 2u);
    EXPECT_EQ(drag.selectors[0].text, "item/key");
    EXPECT_EQ(drag.selectors[1].text, "Image_door");
    EXPECT_EQ(script.commands[2].words, Words{"select"});
    EXPECT_DOUBLE_EQ(script.commands[4].number, 0.5);
    EXPECT_EQ(script.commands[5].words, Words{"Stage 3"});
    EXPECT_EQ(script.commands[5].spelled, "expect text");
    EXPECT_DOUBLE_EQ(script.commands[6].number, -1);
    EXPECT_TRUE(script.commands[7].words.empty());
    EXPECT_EQ(script.commands[8].points, (std::vector<Vec2>{{10, -20.5f}, {1080, 1920}}));
    EXPECT_EQ(script.commands[9].points, (std::vector<Vec2>{{540, 300}}));
    EXPECT_DOUBLE_EQ(script.commands[9].number, 1.5);
}

TEST(PlayscriptParser, NamesTheFirstLineItCannotRead) {
    struct Case {
        const char* text;
        int line;
        const char* error;
    };
    const Case cases[] = {
        {"start\nwiggle A\n", 2, "unknown command \"wiggle\""},
        {"start\nexpect colour A red\n", 2, "unknown check \"expect colour\""},
        {"start\nexpect\n", 2, "unknown"},
        {"start\ntap\n", 2, "missing SEL (usage: tap SEL)"},
        {"start\ntap A B\n", 2, "unexpected \"B\""},
        {"start\ndrag A onto B\n", 2, "expected \"to\", found \"onto\""},
        {"start\nwait soon\n", 2, "not a number of seconds"},
        {"start\nwait -1\n", 2, "not a number of seconds"},
        {"start\nwait inf\n", 2, "not a number of seconds"},
        {"store stage 1.5\nstart\n", 1, "not a whole number"},
        {"store stage 99999999999\nstart\n", 1, "\"99999999999\" is out of range"},
        {"network maybe\n", 1, "not one of on|off"},
        {"start\nswipe sideways\n", 2, "not one of left|right|up|down"},
        {"start\ntap-at 540\n", 2, "\"540\" is not a point X,Y"},
        {"start\ntap-at 5,x\n", 2, "not a point"},
        {"start\ntap-at 5,nan\n", 2, "not a point"},
        {"start\ndrag-at 1,2 3,4\n", 2, "expected \"to\""},
        {"start\nkey tab\n", 2, "not one of escape|"},
        {"start\nexpect ad popup\n", 2, "not one of banner|"},
        {"start\ntap Panel//Ok\n", 2, "missing"},
        {"start\nexpect text A \"open\n", 2, "no closing quote"},
        {"start\nexpect scene \"\"\n", 2, "NAME is empty"},
        {"tap A\nstart\n", 1, "needs a running game"},
        {"ads none\nexpect ad banner\n", 2, "needs a running game"},
        {"start\nstore stage 2\nwait 1\n", 2, "no `start` follows it"},
        {"device-lang French\n", 1, "no `start` follows it"},
        {"device-lang english\nstart\n", 1, "not a language's name"},
        {"device-lang Chinese-Simplified\nstart\n", 1, "not a language's name"},
    };
    for (const Case& c : cases) {
        const ParsedScript script = parsePlayscript(c.text);
        EXPECT_EQ(script.errorLine, c.line) << c.text;
        EXPECT_NE(script.error.find(c.error), std::string::npos) << c.text << " gave: " << script.error;
        EXPECT_TRUE(script.commands.empty());
    }
}

TEST(PlayscriptParser, EveryKeyNameIsAKeyOfTheInputSystem) {
    const std::string_view names = usageOf(Verb::Key);
    size_t start = 0;
    for (;;) {
        const size_t bar = names.find('|', start);
        const std::string_view name = names.substr(start, bar == std::string_view::npos ? bar : bar - start);
        EXPECT_TRUE(parsePlayscript("start\nkey " + std::string(name) + "\n").error.empty()) << name;
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
}

// ---- picking objects ----

class Tapped : public Component {
    ENGINE_COMPONENT(Tapped)
public:
    static void describe(TypeBuilder<Tapped>& t) { t.handler("onTapStage", &Tapped::onTapStage); }
    void onTapStage(int) {}
};
ENGINE_REGISTER_COMPONENT(Tapped)

std::unique_ptr<Scene> selectorScene() {
    auto scene = std::make_unique<Scene>("selectors");
    GameObject& canvas = scene->createObject("Canvas");
    for (int stage = 1; stage <= 3; ++stage) {
        GameObject& button = canvas.createChild("Stage" + std::to_string(stage));
        button.addComponent<Button>().addTapAction(
            "StageSelect.onTapStage", [] {}, std::to_string(stage));
        button.createChild("Label");
    }
    canvas.createChild("Twin");
    canvas.createChild("Twin");
    GameObject& pad = canvas.createChild("Pad");
    pad.addComponent<HoldButton>().onRelease.push_back({"Dungeon.onPushUpForward", "", {}});
    GameObject& key = canvas.createChild("Key");
    key.setTag("item/key");
    key.createChild("Glow");
    canvas.createChild("Other").setTag("item/key/spare");
    GameObject& panel = canvas.createChild("Panel");
    panel.createChild("Ok").hide();
    GameObject& off = canvas.createChild("Off");
    off.createChild("Inside");
    off.hide();
    return scene;
}

struct SelectorScene : ::testing::Test {
    SceneManager scenes{[](const std::string&) { return SceneBuild{selectorScene(), {}}; }};

    void SetUp() override { ASSERT_TRUE(scenes.loadSceneNow("selectors")); }

    Resolution pick(const std::string& text) {
        std::string error;
        const std::optional<Selector> s = parseSelector(text, error);
        EXPECT_TRUE(s) << error;
        return resolveSelector(*s, scenes);
    }
};

TEST_F(SelectorScene, PicksExactlyOneObject) {
    struct Case {
        const char* selector;
        const char* path;
    };
    const Case cases[] = {
        {"Pad", "Canvas/Pad"},
        {"Canvas/Stage2/Label", "Canvas/Stage2/Label"},
        {"@onTapStage(2)", "Canvas/Stage2"},
        {"@StageSelect.onTapStage(3)/Label", "Canvas/Stage3/Label"},
        {"@onPushUpForward", "Canvas/Pad"}, // a held button by its release action
        {"tag:item/key", "Canvas/Key"},
        {"tag:item/key/Glow", "Canvas/Key/Glow"}, // the longest tag in use, then children
        {"tag:item/key/spare", "Canvas/Other"},
        {"Panel/Ok", "Canvas/Panel/Ok"}, // an inactive child is still picked, to be told hidden
    };
    for (const Case& c : cases) {
        const Resolution r = pick(c.selector);
        ASSERT_NE(r.object, nullptr) << c.selector << ": expected " << r.failure.expected << ", found "
                                     << r.failure.found;
        EXPECT_EQ(r.object->path(), c.path) << c.selector;
    }
}

TEST_F(SelectorScene, SaysWhatItFoundInstead) {
    struct Case {
        const char* selector;
        const char* expected;
        const char* found;
        bool none;
    };
    const Case cases[] = {
        {"Nobody", "one active object named \"Nobody\"", "none", true},
        {"Off", "one active object named \"Off\"", "none active (only inactive ones)", true},
        {"Inside", "named \"Inside\"", "none active (only inactive ones)", true}, // under an inactive parent
        {"Twin", "named \"Twin\"", "2: Canvas/Twin, Canvas/Twin", false},
        {"@onTapStage", "one active button calling onTapStage",
         "3: Canvas/Stage1, Canvas/Stage2, Canvas/Stage3", false},
        {"@onTapStage(9)", "calling onTapStage(9)", "none (it is bound with: 1, 2, 3)", true},
        {"@GameOverManager.onTapStage", "calling GameOverManager.onTapStage", "none", true},
        {"tag:item/lock", "one active object tagged \"item/lock\"", "none", true},
        {"Panel/Cancel", "one child \"Cancel\" of Canvas/Panel", "none", true},
        {"Nobody/Child", "named \"Nobody\"", "none", true},
    };
    for (const Case& c : cases) {
        const Resolution r = pick(c.selector);
        EXPECT_EQ(r.object, nullptr) << c.selector;
        EXPECT_NE(r.failure.expected.find(c.expected), std::string::npos)
            << c.selector << ": " << r.failure.expected;
        EXPECT_EQ(r.failure.found, c.found) << c.selector;
        EXPECT_EQ(r.none, c.none) << c.selector;
    }
}

TEST_F(SelectorScene, TellsWhatTheLoadedScenesHoldActiveOrNot) {
    // what `expect hidden` passes for when nothing active answers, and `expect gone` fails for
    const struct {
        const char* selector;
        bool exists;
    } cases[] = {
        {"Off", true},
        {"Inside", true},
        {"Off/Inside", true},
        {"Panel/Ok", true},
        {"tag:item/key", true},
        {"tag:item/key/Glow", true},
        {"Nobody", false},
        {"Off/Outside", false},
        {"Panel/Cancel", false},
        {"tag:item/lock", false},
        {"tag:item/key/Dust", false},
        {"@onTapStage(9)", false},
        {"@GameOverManager.onTapStage", false},
    };
    for (const auto& c : cases) {
        std::string error;
        const std::optional<Selector> s = parseSelector(c.selector, error);
        ASSERT_TRUE(s) << error;
        EXPECT_EQ(existsInLoadedScenes(*s, scenes), c.exists) << c.selector;
    }
    // a button's handler on an object that is hidden, and a tag under a hidden parent
    scenes.activeScene()->findByPath("Canvas/Stage2")->hide();
    scenes.activeScene()->findByPath("Canvas/Key")->hide();
    for (const char* hiddenOnes : {"@onTapStage(2)", "tag:item/key/Glow"}) {
        std::string error;
        EXPECT_TRUE(existsInLoadedScenes(*parseSelector(hiddenOnes, error), scenes)) << hiddenOnes;
    }
}

TEST(PlayscriptFakeAds, LoadsShowsAndClosesAsAServiceWould) {
    FakeAdService ads;
    std::vector<std::string> heard;
    AdEvents events;
    events.onLoaded = [&](AdKind) { heard.push_back("loaded"); };
    events.onLoadFailed = [&](AdKind) { heard.push_back("failed"); };
    events.onDisplayed = [&](AdKind) { heard.push_back("displayed"); };
    events.onHidden = [&](AdKind) { heard.push_back("hidden"); };
    events.onRewardReceived = [&] { heard.push_back("reward"); };
    ads.setEvents(events);

    ads.setFillAvailable(false);
    ads.load(AdKind::Rewarded, "unit");
    ads.load(AdKind::Banner, "unit"); // banners fill whatever the script says
    EXPECT_TRUE(heard.empty());       // events wait for the main loop
    ads.update(0.1);
    EXPECT_EQ(heard, (Words{"failed", "loaded"}));
    EXPECT_FALSE(ads.isReady(AdKind::Rewarded));

    ads.setFillAvailable(true);
    ads.load(AdKind::Rewarded, "unit");
    ads.show(AdKind::Rewarded, "unit");
    EXPECT_TRUE(ads.isShowing(AdKind::Rewarded));
    EXPECT_FALSE(ads.isReady(AdKind::Rewarded)); // used up
    heard.clear();
    ads.update(FakeAdService::FULL_SCREEN_SECONDS / 2);
    EXPECT_EQ(heard, (Words{"loaded", "displayed"}));
    ads.update(FakeAdService::FULL_SCREEN_SECONDS / 2);
    EXPECT_FALSE(ads.isShowing(AdKind::Rewarded));
    EXPECT_EQ(heard, (Words{"loaded", "displayed", "reward", "hidden"}));

    ads.load(AdKind::Interstitial, "unit");
    ads.show(AdKind::Interstitial, "unit");
    ads.reset();
    heard.clear();
    ads.update(0.1);
    EXPECT_FALSE(ads.isShowing(AdKind::Interstitial));
    EXPECT_TRUE(heard.empty());
}

} // namespace
