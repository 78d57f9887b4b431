// The engine's own costs: building a 300-object scene from JSON, the logic of one frame of a
// 500-object scene with 50 running tweens and 20 running sequences, one finger move of a drag
// over a 500-object scene (the item follows, and what lies under it is tested for hover), and
// drawing one full screen (three full-screen pictures, 40 sprites, 10 text labels).
#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/FakePlatform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace engine;

// A scene of `count` objects: groups of ten coloured rectangles with one label each.
std::string sceneText(int count, const std::string& sprite = "") {
    std::string objects;
    for (int group = 0; group * 10 < count; ++group) {
        std::string children;
        for (int i = 0; i < 10 && group * 10 + i + 1 < count; ++i) {
            const bool label = i == 0;
            children += std::string(children.empty() ? "" : ",") + "{\"name\": \"o" + std::to_string(i) +
                        "\", \"rect\": {\"pos\": [" + std::to_string(i * 30) +
                        ", 0], \"size\": [120, 120]}, " + "\"components\": [" +
                        (label ? "{\"type\": \"Text\", \"text\": \"Stage " + std::to_string(group) + "\"}"
                               : "{\"type\": \"Image\", \"color\": \"#3A6FD8\"" +
                                     (sprite.empty() ? "" : ", \"sprite\": \"" + sprite + "\"") + "}") +
                        "]}";
        }
        objects += std::string(objects.empty() ? "" : ",") + "{\"name\": \"group" + std::to_string(group) +
                   "\", \"rect\": {\"pos\": [0, " + std::to_string(group * 40 - 900) + "]}, \"children\": [" +
                   children + "]}";
    }
    return "{\"objects\": [" + objects + "]}";
}

struct BenchEngine {
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "cc-bench-data";
    FakePlatform platform;
    Engine engine;

    explicit BenchEngine(bool draw, bool headless = true)
        : engine(
              [&] {
                  EngineOptions o;
                  o.assetRoot = CC_ASSET_DIR;
                  o.dataDir = dataDir;
                  o.drawFrames = draw;
                  o.headless = headless;
                  return o;
              }(),
              platform.services()) {}
    ~BenchEngine() {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
};

void BM_LoadScene300Objects(benchmark::State& state) {
    BenchEngine bench(false);
    const std::string text = sceneText(300);
    for (auto _ : state) {
        SceneBuild build = bench.engine.loader().buildFromText("bench", text, "bench.json");
        if (!build.scene) state.SkipWithError(build.error.c_str());
        benchmark::DoNotOptimize(build.scene.get());
    }
}
BENCHMARK(BM_LoadScene300Objects)->Unit(benchmark::kMillisecond);

Sequence blink(ObjectHandle object) {
    for (;;) {
        co_await wait(0.25);
        if (GameObject* o = object.get()) o->setActive(!o->activeSelf());
        co_await nextFrame();
        if (GameObject* o = object.get()) o->setActive(true);
    }
}

// The scene of sceneText(count), or null with the benchmark skipped.
std::unique_ptr<Scene> buildBenchScene(Engine& engine, int count, benchmark::State& state) {
    SceneBuild build = engine.loader().buildFromText("bench", sceneText(count), "bench.json");
    if (!build.scene) state.SkipWithError(build.error.c_str());
    return std::move(build.scene);
}

void BM_FrameLogic500Objects50Tweens20Sequences(benchmark::State& state) {
    BenchEngine bench(false);
    Engine& engine = bench.engine;
    std::unique_ptr<Scene> scene = buildBenchScene(engine, 500, state);
    if (!scene) return;
    std::vector<GameObject*> objects;
    scene->visit([&](GameObject& o) {
        objects.push_back(&o);
        return true;
    });
    engine.scenes().activate(std::move(scene));
    for (size_t i = 0; i < 50; ++i) {
        GameObject& o = *objects[(i * 7) % objects.size()];
        engine.tweens().tweenVec2(
            o.lifetime(), {0, 0}, {300, 300}, 1.0, [&o](Vec2 v) { o.transform().setAnchoredPosition(v); }, {},
            Ease::InOutSine, Loop::pingPong());
    }
    for (size_t i = 0; i < 20; ++i)
        engine.scheduler().start(objects[(i * 13) % objects.size()]->lifetime(),
                                 blink(objects[(i * 13 + 1) % objects.size()]));
    for (auto _ : state)
        engine.frame(GameClock::FIXED_STEP);
    state.counters["objects"] = static_cast<double>(objects.size());
}
BENCHMARK(BM_FrameLogic500Objects50Tweens20Sequences)->Unit(benchmark::kMicrosecond);

// Follows the finger, as a slot item does.
class BenchDrag : public Component, public DragHandler {
public:
    std::string_view typeName() const override { return "BenchDrag"; }
    void onBeginDrag(const PointerEvent& e) override { transform().setPosition(e.position); }
    void onDrag(const PointerEvent& e) override { transform().setPosition(e.position); }
    void onEndDrag(const PointerEvent&) override {}
};

void BM_DragMove500Objects(benchmark::State& state) {
    BenchEngine bench(false);
    Engine& engine = bench.engine;
    std::unique_ptr<Scene> scene = buildBenchScene(engine, 500, state);
    if (!scene) return;
    GameObject& item = scene->createObject("item");
    item.transform().setSize({100, 100});
    item.addComponent<Image>();
    item.addComponent<BenchDrag>();
    engine.scenes().activate(std::move(scene));
    InputSystem& input = engine.input();
    const Vec2 at = item.transform().position();
    input.pointerDown(at, at);
    int step = 0;
    for (auto _ : state) {
        const Vec2 p = at + Vec2{static_cast<float>(40 + (step++ % 20) * 10), 0};
        input.pointerMove(p, p);
    }
    input.pointerUp(at, at);
}
BENCHMARK(BM_DragMove500Objects)->Unit(benchmark::kMicrosecond);

// Headless (software drawing), or in a window (the display's renderer; under xvfb-run, a
// software OpenGL): state.range(0) is 1 for the window.
void BM_DrawFullScreenFrame(benchmark::State& state) {
    const bool windowed = state.range(0) == 1;
    if (windowed && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run for the windowed figure");
        return;
    }
    BenchEngine bench(true, !windowed);
    Engine& engine = bench.engine;
    const std::string backgrounds[] = {"newimages/endimage/CL1", "newimages/endimage/CL2",
                                       "newimages/endimage/GO1"};
    for (const auto& picture : backgrounds)
        if (!engine.loader().pictureExists(picture)) {
            state.SkipWithError("build the assets first (cmake --build --preset release)");
            return;
        }
    std::string objects;
    for (int i = 0; i < 3; ++i)
        objects +=
            "{\"name\": \"bg" + std::to_string(i) +
            "\", \"rect\": {\"stretch\": true}, \"components\": [{\"type\": \"Image\", \"sprite\": \"" +
            backgrounds[i] + "\", \"color\": [1, 1, 1, 0.6]}]},";
    for (int i = 0; i < 40; ++i)
        objects +=
            "{\"name\": \"sprite" + std::to_string(i) + "\", \"rect\": {\"pos\": [" +
            std::to_string((i % 8) * 120 - 420) + ", " + std::to_string((i / 8) * 300 - 600) +
            "], \"size\": [200, 200], \"rotation\": " + std::to_string(i * 9) +
            "}, \"components\": [{\"type\": \"Image\", \"sprite\": \"newimages/popitem/m05_key_POP\"}]},";
    for (int i = 0; i < 10; ++i)
        objects += "{\"name\": \"label" + std::to_string(i) + "\", \"rect\": {\"pos\": [0, " +
                   std::to_string(i * 160 - 800) +
                   "], \"size\": [900, 140]}, \"components\": [{\"type\": \"Text\", \"text\": \"ステージ" +
                   std::to_string(i + 1) + " Stage 스테이지 关卡\"}]},";
    objects.pop_back();
    SceneBuild build = engine.loader().buildFromText("draw", "{\"objects\": [" + objects + "]}", "draw.json");
    if (!build.scene) {
        state.SkipWithError(build.error.c_str());
        return;
    }
    engine.scenes().activate(std::move(build.scene));
    engine.draw(); // load pictures and rasterise texts once
    for (auto _ : state)
        engine.draw();
}
BENCHMARK(BM_DrawFullScreenFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
