// Objects, their lifecycle and scene files.
#include "engine/scene/CanvasSpace.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/TypeRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

std::vector<std::string> lifecycle;

// What a component may offer others without their knowing its type.
class Labelled {
public:
    virtual ~Labelled() = default;
    virtual const std::string& labelText() const = 0;
};

class Recorder : public Component, public Labelled {
    ENGINE_COMPONENT(Recorder)
public:
    std::string label = "r";
    int count = 0;
    ObjectHandle target;
    Recorder* peer = nullptr;
    TapActionList onTap;
    std::vector<int> numbers;
    int tapped = 0;
    int lastArgument = 0;
    int levelSets = 0;

    static void describe(TypeBuilder<Recorder>& t) {
        t.field("label", &Recorder::label)
            .field("count", &Recorder::count)
            .field("target", &Recorder::target)
            .field("peer", &Recorder::peer)
            .field("onTap", &Recorder::onTap)
            .field("numbers", &Recorder::numbers)
            .field("level", &Recorder::level, &Recorder::setLevel);
        t.handler("tap", &Recorder::tap).handler("tapWith", &Recorder::tapWith);
    }
    void tap() { ++tapped; }
    void tapWith(int n) { lastArgument = n; }
    float level() const { return level_; }
    void setLevel(float value) {
        level_ = value;
        ++levelSets;
    }
    const std::string& labelText() const override { return label; }

    void awake() override { lifecycle.push_back(label + ".awake"); }
    void onEnable() override { lifecycle.push_back(label + ".enable"); }
    void start() override { lifecycle.push_back(label + ".start"); }
    void update() override { lifecycle.push_back(label + ".update"); }
    void onDisable() override { lifecycle.push_back(label + ".disable"); }
    void onDestroy() override { lifecycle.push_back(label + ".destroy"); }

private:
    float level_ = 0;
};
ENGINE_REGISTER_COMPONENT(Recorder)

// Members declared once, where they are declared, and found by their own names.
class DeclaredBase : public Component {
    ENGINE_FIELDS_OF(DeclaredBase)
public:
    ENGINE_OPTIONAL_FIELD(std::string, shared, "base");
    template <class T> static void describe(TypeBuilder<T>& t) { t.template declared<DeclaredBase>(); }
};

class Declared : public DeclaredBase {
    ENGINE_COMPONENT(Declared)
public:
    ENGINE_FIELD(ObjectHandle, door);
    ENGINE_OPTIONAL_FIELD(int, speed, 3);
    ENGINE_HANDLER(open);
    int opened = 0;
};
void Declared::open() {
    ++opened;
}
ENGINE_REGISTER_COMPONENT(Declared)

const std::filesystem::path FIXTURES = CC_TEST_FIXTURES "/scenes";

struct SceneFixture : ::testing::Test {
    SceneLoader loader{FIXTURES};
    SceneManager scenes{[this](const std::string& name) { return loader.build(name); }};

    SceneBuild fromText(const std::string& text) {
        return loader.buildFromText("inline", text, "inline.json");
    }
    void SetUp() override { lifecycle.clear(); }
    void frame() {
        scenes.update();
        scenes.flushDestroyed();
        scenes.applyPendingLoads();
    }
};

} // namespace

TEST_F(SceneFixture, LifecycleRunsInTheDocumentedOrder) {
    ASSERT_TRUE(scenes.loadSceneNow("lifecycle"));
    EXPECT_EQ(lifecycle, (std::vector<std::string>{"a.awake", "a.enable", "b.awake", "b.enable"}));
    lifecycle.clear();
    frame();
    EXPECT_EQ(lifecycle, (std::vector<std::string>{"a.start", "b.start", "a.update", "b.update"}));
    lifecycle.clear();
    GameObject* a = scenes.find("A");
    a->hide(); // hides its child B too
    EXPECT_EQ(lifecycle, (std::vector<std::string>{"a.disable", "b.disable"}));
    EXPECT_EQ(scenes.find("B"), nullptr);
    lifecycle.clear();
    a->show();
    destroy(*a);
    EXPECT_EQ(lifecycle, (std::vector<std::string>{"a.enable", "b.enable", "a.disable", "b.disable"}));
    lifecycle.clear();
    frame();
    EXPECT_EQ(lifecycle, (std::vector<std::string>{"b.destroy", "a.destroy"}));
}

TEST_F(SceneFixture, InactiveObjectsAwakeWhenFirstShown) {
    ASSERT_TRUE(scenes.loadSceneNow("lifecycle"));
    EXPECT_TRUE(scenes.isStartDue()) << "a new scene's components wait for their start()";
    frame();
    EXPECT_FALSE(scenes.isStartDue());
    GameObject& late = scenes.activeScene()->createObject("Late");
    late.hide();
    auto& r = late.addComponent<Recorder>();
    r.label = "late";
    EXPECT_FALSE(scenes.isStartDue()) << "a hidden component waits for nothing";
    lifecycle.clear();
    late.show();
    EXPECT_EQ(lifecycle, (std::vector<std::string>{"late.awake", "late.enable"}));
    EXPECT_TRUE(scenes.isStartDue()) << "so a still screen does not sleep before it starts";
    late.hide();
    late.show();
    frame();
    EXPECT_FALSE(scenes.isStartDue());
    late.hide();
    late.show();
    EXPECT_FALSE(scenes.isStartDue()) << "a component starts once";
}

TEST_F(SceneFixture, HandlesGoNullWhenTheObjectIsDestroyed) {
    ASSERT_TRUE(scenes.loadSceneNow("lifecycle"));
    GameObject* b = scenes.find("B");
    ObjectHandle handle(b);
    ComponentHandle<Recorder> component(b->getComponent<Recorder>());
    ComponentHandle<Labelled> byInterface(b->getComponent<Labelled>());
    ASSERT_TRUE(byInterface);
    EXPECT_EQ(byInterface.get(), component.get());
    auto lifetime = b->lifetime();
    destroy(*b);
    EXPECT_FALSE(handle);
    frame();
    EXPECT_FALSE(component);
    EXPECT_FALSE(byInterface);
    EXPECT_TRUE(lifetime.expired());
}

TEST_F(SceneFixture, FieldsReferencesAndHandlersAreBoundFromTheFile) {
    ASSERT_TRUE(scenes.loadSceneNow("bindings"));
    auto* panel = scenes.find("Panel")->getComponent<Recorder>();
    auto* button = scenes.find("Button")->getComponent<Recorder>();
    EXPECT_EQ(panel->count, 7);
    EXPECT_EQ(panel->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(panel->level(), 0.5f);
    EXPECT_EQ(panel->levelSets, 1); // through its setter
    EXPECT_EQ(panel->target.get(), scenes.find("Button"));
    EXPECT_EQ(panel->peer, button);
    ASSERT_EQ(button->onTap.size(), 2u);
    EXPECT_EQ(button->onTap[0].handler, "Recorder.tap");
    EXPECT_EQ(button->onTap[1].argument, "3");
    runTapActions(button->onTap);
    EXPECT_EQ(panel->tapped, 1);
    EXPECT_EQ(panel->lastArgument, 3);
}

TEST_F(SceneFixture, DeclaredMembersAreBoundByTheirOwnNamesWithTheirBasesOnes) {
    SceneBuild build = fromText(R"({"objects": [
      {"name": "Door"},
      {"name": "A", "components": [{"type": "Declared", "door": "Door", "shared": "set"}]},
      {"name": "B", "components": [{"type": "Declared", "door": "Door", "speed": 9}]},
      {"name": "Button", "components": [{"type": "Recorder", "onTap": [{"call": "Declared.open", "target": "A"}]}]}]})");
    ASSERT_NE(build.scene, nullptr) << build.error;
    auto* a = build.scene->findByPath("A")->getComponent<Declared>();
    auto* b = build.scene->findByPath("B")->getComponent<Declared>();
    EXPECT_EQ(a->door.get(), build.scene->findByPath("Door"));
    EXPECT_EQ(a->shared, "set");
    EXPECT_EQ(a->speed, 3) << "an optional field left out keeps its initial value";
    EXPECT_EQ(b->shared, "base");
    EXPECT_EQ(b->speed, 9);
    runTapActions(build.scene->findByPath("Button")->getComponent<Recorder>()->onTap);
    EXPECT_EQ(a->opened, 1);
    EXPECT_EQ(b->opened, 0);
}

TEST_F(SceneFixture, PrefabUsesMergeOverridesAndResolveRelativePaths) {
    ASSERT_TRUE(scenes.loadSceneNow("prefabs"));
    auto first = scenes.findAllNamed("PanelOne");
    ASSERT_EQ(first.size(), 1u);
    // the prefab's own reference resolves inside each use
    auto* okOne = scenes.activeScene()->findByPath("PanelOne/Ok")->getComponent<Recorder>();
    auto* okTwo = scenes.activeScene()->findByPath("PanelTwo/Ok")->getComponent<Recorder>();
    EXPECT_EQ(okOne->target.get(), scenes.activeScene()->findByPath("PanelOne/Title"));
    EXPECT_EQ(okTwo->target.get(), scenes.activeScene()->findByPath("PanelTwo/Title"));
    EXPECT_EQ(okOne->count, 1);
    EXPECT_EQ(okTwo->count, 42);                                                    // overridden field
    EXPECT_FALSE(scenes.activeScene()->findByPath("PanelTwo/Title")->activeSelf()); // overridden flag
    EXPECT_NE(scenes.activeScene()->findByPath("PanelTwo/Extra"), nullptr);         // appended child
}

TEST_F(SceneFixture, MalformedScenesNameTheFileTheObjectAndTheReason) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"objects": [ {"name": "A", )", "not valid JSON"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "inline.json: A: unknown component \"Nope\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "colour": 1}]}]})",
         "unknown field \"colour\" of Recorder"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "count": "x"}]}]})",
         "A: Recorder.count: expected a whole number"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "level": "x"}]}]})",
         "A: Recorder.level: expected a number"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "target": "Missing/B"}]}]})",
         "A: Recorder.target: no object \"Missing/B\" in the scene"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "onTap": ["Recorder.nope"]}]}]})",
         "unknown handler \"Recorder.nope\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "onTap": ["Recorder.tap"]}],
             "children": [{"name": "B", "size": 3}]}]})",
         "A/B: unknown key \"size\""},
        {R"({"objects": [{"name": "A", "prefab": "missing"}]})", "no prefab \"missing\""},
        {R"({"objects": [{"name": "A", "prefab": "self"}]})", "prefabs nest too deeply"},
        {R"({"objects": [{"name": "A", "prefab": "panel", "overrides": {"Nope": {"active": false}}}]})",
         "override of \"Nope\": no such object in the prefab"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "onTap": [{"call": "Recorder.tapWith"}]}]}]})",
         "needs an argument"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Declared", "speed": 4}]}]})",
         "inline.json: A: Declared: field \"door\" is required"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Declared", "door": null}]}]})",
         "A: Declared: field \"door\" is required"},
        // values of the wrong kind where the reader expects another
        {R"({"objects": [{"name": {"a": 1}, "children": []}]})", "an object's \"name\" must be a text"},
        {R"({"objects": [{"name": "A", "rect": {"stretch": "yes"}}]})",
         "inline.json: a value of the wrong kind"},
        {R"({"objects": [{"name": "A", "prefab": "panel", "overrides": {"Ok": {"rect": 3}}}]})",
         "\"rect\" must be an object"},
        {R"({"objects": [{"name": "A", "prefab": "panel", "rect": {"pos": [1, 2]}, "components": [7]}]})",
         "a component needs a \"type\""},
    };
    for (const Case& c : cases) {
        SceneBuild build = fromText(c.text);
        EXPECT_EQ(build.scene, nullptr) << c.text;
        EXPECT_NE(build.error.find(c.expected), std::string::npos) << "got: " << build.error;
    }
    // Nested far past any scene's needs: refused before parsing, since copying it would overflow the stack.
    const SceneBuild deep = fromText(R"({"objects": [{"name": "A", "x": )" + std::string(20'000, '[') +
                                     std::string(20'000, ']') + "}]}");
    EXPECT_EQ(deep.scene, nullptr);
    EXPECT_NE(deep.error.find("inline.json: nested deeper than"), std::string::npos) << deep.error;
}

TEST_F(SceneFixture, AFailedLoadKeepsTheActiveSceneAndTellsTheGameWhichAndWhy) {
    std::vector<std::string> failed;
    scenes.onLoadFailed = [&](const std::string& scene, const std::string& reason) {
        failed.push_back(scene + ": " + reason);
    };
    ASSERT_TRUE(scenes.loadSceneNow("lifecycle"));
    scenes.loadScene("no-such-scene");
    frame();
    EXPECT_EQ(scenes.activeSceneName(), "lifecycle");
    EXPECT_NE(scenes.lastError().find("scenes/no-such-scene.json: no such file (scene \"no-such-scene\")"),
              std::string::npos)
        << scenes.lastError();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0], "no-such-scene: " + scenes.lastError());

    scenes.loadSceneAsync("no-such-room");
    frame();
    EXPECT_EQ(scenes.activeSceneName(), "lifecycle");
    ASSERT_EQ(failed.size(), 2u) << "a background load that fails is reported too";
    EXPECT_TRUE(failed[1].starts_with("no-such-room: "));
    EXPECT_FALSE(scenes.loadSceneNow("no-such-scene")) << "a load made now answers its caller itself";
    EXPECT_EQ(failed.size(), 2u);
}

TEST_F(SceneFixture, SurvivingObjectsOutliveSceneLoadsAndBackgroundLoadsWaitForActivation) {
    ASSERT_TRUE(scenes.loadSceneNow("lifecycle"));
    scenes.find("A")->markSurviveSceneLoads();
    EXPECT_FALSE(scenes.hasPendingLoads());
    auto load = scenes.loadSceneAsync("bindings");
    load->allowSceneActivation = false;
    frame();
    frame();
    EXPECT_FALSE(load->isDone());
    EXPECT_TRUE(scenes.hasPendingLoads()) << "a load waiting to be let in keeps the frames going";
    EXPECT_EQ(scenes.activeSceneName(), "lifecycle");
    load->allowSceneActivation = true;
    frame();
    EXPECT_TRUE(load->isDone());
    EXPECT_FALSE(scenes.hasPendingLoads());
    EXPECT_EQ(scenes.activeSceneName(), "bindings");
    EXPECT_NE(scenes.find("A"), nullptr);
    EXPECT_NE(scenes.find("B"), nullptr);
}

TEST_F(SceneFixture, ABackgroundLoadHeldBackIsDroppedWhenAnotherSceneOpens) {
    ASSERT_TRUE(scenes.loadSceneNow("lifecycle"));
    std::vector<std::string> built;
    scenes.onSceneBuilt = [&](Scene& scene) { built.push_back(scene.name()); };
    auto held = scenes.loadSceneAsync("bindings");
    held->allowSceneActivation = false;
    frame();
    EXPECT_EQ(built, (std::vector<std::string>{"bindings"})) << "told before it waits for activation";
    scenes.loadScene("lifecycle");
    frame();
    EXPECT_TRUE(held->failed()) << "what asked for it went with the old scene";
    held->allowSceneActivation = true;
    frame();
    EXPECT_FALSE(held->isDone());
    EXPECT_EQ(scenes.activeSceneName(), "lifecycle");
}

TEST_F(SceneFixture, ChildOrderAndWorldPositions) {
    Scene scene("s");
    GameObject& parent = scene.createObject("P");
    parent.transform().setSizeDelta({200, 100});
    parent.transform().setAnchoredPosition({10, 20});
    GameObject& a = parent.createChild("A");
    GameObject& b = parent.createChild("B");
    a.setAsLastSibling();
    EXPECT_EQ(parent.children().back().get(), &a);
    EXPECT_EQ(b.siblingIndex(), 0);
    // anchored at the parent's top-right corner
    a.transform().setAnchors({1, 1}, {1, 1});
    const Vec2 canvasCentre = canvasSize() * 0.5f;
    EXPECT_FLOAT_EQ(a.transform().position().x, canvasCentre.x + 10 + 100);
    EXPECT_FLOAT_EQ(a.transform().position().y, canvasCentre.y + 20 + 50);
    parent.transform().setLocalRotation(90);
    a.transform().setPosition({300, 400});
    EXPECT_NEAR(a.transform().position().x, 300, 1e-3);
    EXPECT_NEAR(a.transform().position().y, 400, 1e-3);
    b.setParent(nullptr, true);
    EXPECT_EQ(scene.roots().size(), 2u);
}
