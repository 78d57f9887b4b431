// The special stage's answer to "can the player stand on this cell?", from the dungeon map's floor
// layer. Loaded once when the "MapManager" object wakes in the scene; read-only afterwards.
#pragma once

#include "engine/Engine.h"
#include "engine/scene/TypeRegistry.h"
#include "special/TMELoader.h"

class MapManager : public engine::Component {
    ENGINE_COMPONENT(MapManager)
public:
    // The layers of the map, in file order.
    enum class LayerNames { wall = 0, floor = 1 };

    TMELoader tmeLoader;

    void awake() override;

    // Reads the dungeon map; false, with the reason in error(), when it cannot be walked: then no
    // cell is floor. The error is also logged.
    bool load(const engine::AssetFolder& assets);
    const std::string& error() const { return error_; }

    // Column x, row y holds a floor tile; a cell outside the map never does.
    bool isFloor(int x, int y) const;

private:
    std::string error_;
};
