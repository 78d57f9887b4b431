#include "special/MapManager.h"

#include "engine/core/Log.h"
#include "text/Const.h"

void MapManager::awake() {
    load(engine::Engine::current().assets());
}

bool MapManager::load(const engine::AssetFolder& assets) {
    error_.clear();
    if (!tmeLoader.Loader(assets, Const::PATH_MAP))
        error_ = tmeLoader.error();
    else if (tmeLoader.layerCount() <= static_cast<int>(LayerNames::floor))
        error_ = std::string(Const::PATH_MAP) + ".tmx: layer \"floor\": missing (the map's second layer)";
    if (error_.empty()) return true;
    tmeLoader = TMELoader{};
    engine::log::error("dungeon map: " + error_ + "; the player cannot move");
    return false;
}

bool MapManager::isFloor(int x, int y) const {
    return tmeLoader.GetMapTip(static_cast<int>(LayerNames::floor), x, y) != 0;
}

ENGINE_REGISTER_COMPONENT(MapManager)
