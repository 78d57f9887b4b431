// The dungeon's tile map: the integer grids of a TMX file's CSV layers, read through the asset
// folder. Only which cells can be walked comes from here; the dungeon's pictures are scene objects.
#pragma once

#include "engine/core/AssetFolder.h"

#include <string>
#include <string_view>
#include <vector>

class TMELoader {
public:
    // One tile layer: tile numbers of the map's tile set, 0 for no tile.
    struct Layer2D {
        int width = 0;          // columns
        int height = 0;         // rows
        std::vector<int> _vals; // row-major, row 0 the top row: [y * width + x]

        // The tile at column x, row y; 0 (no tile) outside the grid.
        int at(int x, int y) const;
    };

    // Reads `<assetPath>.tmx` and replaces the layers with its layers in file order. On a broken
    // file the layers are empty and error() names the file, the layer and what is wrong.
    bool Loader(const engine::AssetFolder& assets, std::string_view assetPath);
    // The same for the file's text; `fileName` only names it in the error.
    bool parse(std::string_view text, const std::string& fileName);

    const std::string& error() const { return error_; }
    int layerCount() const { return static_cast<int>(layers.size()); }

    // Queries of layer `layerIndex` (0 is the first in the file); a layer that is not there is an
    // empty grid, a cell outside its grid holds 0.
    int GetMapTip(int layerIndex, int x, int y) const;
    const Layer2D& GetMapList(int layerIndex) const;
    int GetWidth(int layerIndex) const { return GetMapList(layerIndex).width; }
    int GetHeight(int layerIndex) const { return GetMapList(layerIndex).height; }

private:
    std::vector<Layer2D> layers;
    std::string error_;
};
