// The dungeon map: the editor's CSV layers read into grids, broken files refused with a message that
// names the file, the layer and the fault, and the shipped map walkable where the stage needs it.
#include "special/MapManager.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

struct LayerText {
    std::string name;
    std::string size; // the width and height attributes as written
    std::string csv;
};

std::string tmx(const std::vector<LayerText>& layers) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map width=\"3\" height=\"2\">\n"
                       " <tileset firstgid=\"1\" name=\"dungeon\" tilewidth=\"64\" tileheight=\"64\"/>\n";
    for (const LayerText& layer : layers)
        text += " <layer name=\"" + layer.name + "\" " + layer.size + ">\n  <data encoding=\"csv\">" +
                layer.csv + "</data>\n </layer>\n";
    return text + "</map>\n";
}

const std::string SIZE = "width=\"3\" height=\"2\"";

// A folder of assets holding one map file, for the manager's own reading.
struct MapFolder : ::testing::Test {
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("cc-map-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    engine::AssetFolder assets{root};

    void write(const std::string& text) {
        std::filesystem::create_directories(root / "Levels");
        std::ofstream(root / "Levels" / "map.tmx", std::ios::binary) << text;
    }
    void TearDown() override { std::filesystem::remove_all(root); }
};

} // namespace

TEST(MapLoader, ReadsTheEditorsCsvIntoRowsOfTheDeclaredWidth) {
    const std::string csvs[] = {
        "\n1,2,3,\n4,5,0\n",       // the editor's own: a new line first, a comma after every row but the last
        "\r\n1,2,3,\r\n4,5,0\r\n", // written with Windows line ends
        "1, 2, 3,\n 4 ,5 ,0,\n\n", // spaces, a trailing comma on the last row, an empty last line
        "\n\n1,2,3,,\n4,,5,0\n  ", // empty lines and fields are dropped, the closing tag indented
    };
    for (const std::string& csv : csvs) {
        TMELoader loader;
        ASSERT_TRUE(loader.parse(tmx({{"wall", SIZE, csv}}), "map.tmx")) << loader.error();
        ASSERT_EQ(loader.layerCount(), 1);
        EXPECT_EQ(loader.GetWidth(0), 3);
        EXPECT_EQ(loader.GetHeight(0), 2);
        EXPECT_EQ(loader.GetMapList(0)._vals, (std::vector<int>{1, 2, 3, 4, 5, 0})) << csv;
        EXPECT_EQ(loader.GetMapTip(0, 2, 0), 3);
        EXPECT_EQ(loader.GetMapTip(0, 0, 1), 4);
    }
}

// Declared sizes are not trusted for memory: under a small address space limit, a layer declaring two
// billion columns over three cells is refused for its cells, not for the memory it asked for.
TEST(MapLoader, AHugeDeclaredWidthIsRefusedForItsCellsNotForMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#else
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // half a gigabyte more than the process holds now
        std::ifstream statm("/proc/self/statm");
        rlim_t pages = 0;
        statm >> pages;
        const rlimit limit{512L * 1024 * 1024 + pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)),
                           RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &limit);
        TMELoader loader;
        const bool parsed = loader.parse(
            tmx({{"floor", "width=\"2147483647\" height=\"2\"", "\n1,1,1,\n1,1,1\n"}}), "map.tmx");
        _exit(!parsed && loader.error() ==
                             "map.tmx: layer \"floor\": row 0 has 3 cells, declared width 2147483647"
                  ? 0
                  : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
#endif
}

TEST(MapLoader, RefusesABrokenMapNamingTheFileTheLayerAndTheFault) {
    struct Case {
        std::string text;
        std::string error;
    };
    const std::string ok = "\n1,1,1,\n1,1,1\n";
    const Case cases[] = {
        {tmx({{"wall", SIZE, ok}, {"floor", SIZE, "\n1,1,1,1,\n1,1,1\n"}}),
         "map.tmx: layer \"floor\": row 0 has 4 cells, declared width 3"},
        {tmx({{"floor", SIZE, "\n1,1,\n1,1,1\n"}}),
         "map.tmx: layer \"floor\": row 0 has 2 cells, declared width 3"},
        {tmx({{"floor", SIZE, "\n1,1,1,\n1,1,1,\n1,1,1\n"}}),
         "map.tmx: layer \"floor\": 3 rows, declared height 2"},
        {tmx({{"floor", SIZE, "\n1,1,1\n"}}), "map.tmx: layer \"floor\": 1 rows, declared height 2"},
        {tmx({{"floor", SIZE, "\n1,x,1,\n1,1,1\n"}}),
         "map.tmx: layer \"floor\": row 0 column 1: \"x\" is not a number"},
        {tmx({{"floor", SIZE, "\n1,1,1,\n1,1,2.5\n"}}),
         "map.tmx: layer \"floor\": row 1 column 2: \"2.5\" is not a number"},
        {tmx({{"floor", SIZE, "\n1,1,1,\n1,1,99999999999\n"}}),
         "map.tmx: layer \"floor\": row 1 column 2: \"99999999999\" is out of range"},
        {tmx({{"floor", "height=\"2\"", ok}}), "map.tmx: layer \"floor\": no width"},
        {tmx({{"floor", "width=\"three\" height=\"2\"", ok}}),
         "map.tmx: layer \"floor\": width \"three\" is not a number"},
        {tmx({{"floor", "width=\"3\" height=\"0\"", ok}}),
         "map.tmx: layer \"floor\": height 0 is not positive"},
        {"<map><layer width=\"3\" height=\"2\"/></map>", "map.tmx: layer 0: no data"},
        {"<map><layer name=\"floor\" width=\"3\" height=\"2\"><data "
         "encoding=\"base64\">AAAA</data></layer></map>",
         "map.tmx: layer \"floor\": the data is not CSV"},
        {"<scene/>", "map.tmx: not a tile map (no map element at the top)"},
        {"1,1,1", "map.tmx: not XML: No document element found at byte 5"},
        {"<map><layer", "map.tmx: not XML: Error parsing start element tag at byte 10"},
        {"", "map.tmx: not XML: No document element found at byte 0"},
    };
    for (const Case& c : cases) {
        TMELoader loader;
        ASSERT_TRUE(loader.parse(tmx({{"wall", SIZE, ok}}), "map.tmx"));
        EXPECT_FALSE(loader.parse(c.text, "map.tmx")) << c.text;
        EXPECT_EQ(loader.error(), c.error);
        EXPECT_EQ(loader.layerCount(), 0) << "a refused file leaves no layer of the last one behind";
        EXPECT_EQ(loader.GetMapTip(0, 0, 0), 0);
    }
}

TEST_F(MapFolder, OnlyTheFloorLayerDecidesWhereThePlayerCanStand) {
    write(tmx({{"wall", SIZE, "\n0,0,2,\n0,0,0\n"}, {"floor", SIZE, "\n1,0,0,\n0,7,0\n"}}));
    MapManager map;
    ASSERT_TRUE(map.load(assets)) << map.error();
    const std::array<std::pair<std::pair<int, int>, bool>, 7> cells = {{
        {{0, 0}, true},   // floor under no wall
        {{1, 1}, true},   // any tile number is floor
        {{1, 0}, false},  // neither wall nor floor: still not walkable
        {{2, 0}, false},  // a wall
        {{-1, 0}, false}, // outside the map
        {{3, 1}, false},
        {{0, 2}, false},
    }};
    for (const auto& [cell, floor] : cells)
        EXPECT_EQ(map.isFloor(cell.first, cell.second), floor) << cell.first << "," << cell.second;
}

TEST_F(MapFolder, AMapThatCannotBeWalkedIsAnErrorAndNoCellIsFloor) {
    struct Case {
        const char* what;
        std::string text; // written as the map; none when empty and no file when "-"
        std::string error;
    };
    const Case cases[] = {
        {"no file", "-", (root / "Levels" / "map.tmx").string() + ": no such file"},
        {"no floor layer", tmx({{"wall", SIZE, "\n1,1,1,\n1,1,1\n"}}),
         "Levels/map.tmx: layer \"floor\": missing (the map's second layer)"},
        {"an empty file", "", "Levels/map.tmx: not XML: No document element found at byte 0"},
        {"a broken floor", tmx({{"wall", SIZE, "\n1,1,1,\n1,1,1\n"}, {"floor", SIZE, "\n1,1,1,1\n1,1,1\n"}}),
         "Levels/map.tmx: layer \"floor\": row 0 has 4 cells, declared width 3"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(root);
        if (c.text != "-") write(c.text);
        MapManager map;
        EXPECT_FALSE(map.load(assets)) << c.what;
        EXPECT_EQ(map.error(), c.error) << c.what;
        EXPECT_FALSE(map.isFloor(0, 0)) << c.what;
    }
}

namespace {

using Cell = std::pair<int, int>;

const std::array<Cell, 4> STEPS = {{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}}; // up, down, right, left

// The cells reached from `from` by steps onto floor, never through `occupied` cells and never on from
// a cell that ends the walk (a hole, the battle).
std::set<Cell> reachable(const MapManager& map, Cell from, const std::set<Cell>& occupied,
                         const std::set<Cell>& ends) {
    std::set<Cell> seen{from};
    std::vector<Cell> open{from};
    while (!open.empty()) {
        const Cell cell = open.back();
        open.pop_back();
        if (ends.contains(cell)) continue;
        for (const Cell& step : STEPS) {
            const Cell next{cell.first + step.first, cell.second + step.second};
            if (map.isFloor(next.first, next.second) && !occupied.contains(next) && seen.insert(next).second)
                open.push_back(next);
        }
    }
    return seen;
}

} // namespace

TEST(ShippedMap, HoldsTheStagesCellsOnPathsFromTheStart) {
    MapManager map;
    ASSERT_TRUE(map.load(engine::AssetFolder(CC_ASSET_DIR))) << map.error();
    const int width = map.tmeLoader.GetWidth(static_cast<int>(MapManager::LayerNames::floor));
    const int height = map.tmeLoader.GetHeight(static_cast<int>(MapManager::LayerNames::floor));
    EXPECT_GE(width, 50);
    EXPECT_GE(height, 93);
    EXPECT_EQ(map.tmeLoader.GetWidth(static_cast<int>(MapManager::LayerNames::wall)), width);
    EXPECT_EQ(map.tmeLoader.GetHeight(static_cast<int>(MapManager::LayerNames::wall)), height);

    const Cell start{21, 92}, landing{36, 18}, battle{31, 7};
    const std::set<Cell> holes = {{49, 15}, {49, 16}};
    // Each person with the cells the player may stand on next to them: the stage blocks the step
    // from each of these onto the person, so no other floor may touch them.
    const std::vector<std::pair<Cell, std::set<Cell>>> people = {
        {{10, 73}, {{11, 73}}},                     // the father
        {{15, 54}, {{16, 54}}},                     // the teacher
        {{20, 35}, {{21, 35}}},                     // the friend
        {{31, 16}, {{31, 15}, {30, 16}, {32, 16}}}, // the mother
    };
    std::set<Cell> occupied;
    for (const auto& [person, beside] : people)
        occupied.insert(person);
    std::set<Cell> ends = holes;
    ends.insert(battle);

    const std::set<Cell> fromStart = reachable(map, start, occupied, ends);
    std::vector<Cell> wanted = {landing, battle, {49, 15}, {49, 16}};
    for (const auto& [person, beside] : people)
        wanted.insert(wanted.end(), beside.begin(), beside.end());
    for (const Cell& cell : wanted)
        EXPECT_TRUE(fromStart.contains(cell))
            << cell.first << "," << cell.second << " is not reached from the start";
    EXPECT_TRUE(reachable(map, landing, occupied, ends).contains(battle))
        << "a fall or a lost battle is a dead end";

    for (const auto& [person, beside] : people) {
        EXPECT_TRUE(map.isFloor(person.first, person.second)) << person.first << "," << person.second;
        for (const Cell& step : STEPS) {
            const Cell next{person.first + step.first, person.second + step.second};
            if (map.isFloor(next.first, next.second)) {
                EXPECT_TRUE(beside.contains(next))
                    << next.first << "," << next.second << " walks onto a person";
            }
        }
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (map.isFloor(x, y)) {
                EXPECT_TRUE(x > 0 && y > 0 && x < width - 1 && y < height - 1)
                    << x << "," << y << " is floor on the map's edge";
            }
}
