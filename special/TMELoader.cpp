#include "special/TMELoader.h"

#include <pugixml.hpp>

#include <charconv>
#include <stdexcept>

namespace {

constexpr std::string_view BLANK = " \t\r";

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(BLANK);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANK) - first + 1);
}

// The pieces of `text` between separators, blank pieces dropped: the editor ends every row but the
// last with a comma and starts the data on a new line.
std::vector<std::string_view> pieces(std::string_view text, char separator) {
    std::vector<std::string_view> found;
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view piece = trimmed(text.substr(start, end - start));
        if (!piece.empty()) found.push_back(piece);
        start = end + 1;
    }
    return found;
}

int number(std::string_view text, const char* what) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range)
        throw std::runtime_error(std::string(what) + " \"" + std::string(text) + "\" is out of range");
    if (ec != std::errc{} || end != text.data() + text.size())
        throw std::runtime_error(std::string(what) + " \"" + std::string(text) + "\" is not a number");
    return value;
}

int size(const pugi::xml_node& layer, const char* attribute) {
    const pugi::xml_attribute declared = layer.attribute(attribute);
    if (!declared) throw std::runtime_error(std::string("no ") + attribute);
    const int value = number(declared.value(), attribute);
    if (value <= 0)
        throw std::runtime_error(std::string(attribute) + " " + declared.value() + " is not positive");
    return value;
}

TMELoader::Layer2D readLayer(const pugi::xml_node& node) {
    TMELoader::Layer2D layer{size(node, "width"), size(node, "height"), {}};
    const pugi::xml_node data = node.child("data");
    if (!data) throw std::runtime_error("no data");
    if (std::string_view(data.attribute("encoding").value()) != "csv")
        throw std::runtime_error("the data is not CSV");
    const std::vector<std::string_view> rows = pieces(data.text().get(), '\n');
    if (static_cast<int>(rows.size()) != layer.height)
        throw std::runtime_error(std::to_string(rows.size()) + " rows, declared height " +
                                 std::to_string(layer.height));
    // No room is set aside from the declared sizes: a width of two billion must fail at its first
    // row, not ask for gigabytes before a cell is read.
    for (size_t y = 0; y < rows.size(); ++y) {
        const std::vector<std::string_view> cells = pieces(rows[y], ',');
        const std::string row = "row " + std::to_string(y);
        if (static_cast<int>(cells.size()) != layer.width)
            throw std::runtime_error(row + " has " + std::to_string(cells.size()) +
                                     " cells, declared width " + std::to_string(layer.width));
        for (size_t x = 0; x < cells.size(); ++x)
            layer._vals.push_back(number(cells[x], (row + " column " + std::to_string(x) + ":").c_str()));
    }
    return layer;
}

} // namespace

int TMELoader::Layer2D::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return _vals[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

bool TMELoader::Loader(const engine::AssetFolder& assets, std::string_view assetPath) {
    const std::string fileName = std::string(assetPath) + ".tmx";
    const engine::AssetText file = assets.readText(fileName);
    if (!file.ok()) {
        layers.clear();
        error_ = file.error;
        return false;
    }
    return parse(file.text, fileName);
}

bool TMELoader::parse(std::string_view text, const std::string& fileName) {
    layers.clear();
    error_.clear();
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        error_ =
            fileName + ": not XML: " + parsed.description() + " at byte " + std::to_string(parsed.offset);
        return false;
    }
    const pugi::xml_node map = document.document_element();
    if (std::string_view(map.name()) != "map") {
        error_ = fileName + ": not a tile map (no map element at the top)";
        return false;
    }
    std::vector<Layer2D> read;
    for (const pugi::xml_node node : map.children("layer")) {
        try {
            read.push_back(readLayer(node));
        } catch (const std::exception& e) {
            const pugi::xml_attribute name = node.attribute("name");
            const std::string layer =
                name ? "layer \"" + std::string(name.value()) + "\"" : "layer " + std::to_string(read.size());
            error_ = fileName + ": " + layer + ": " + e.what();
            return false;
        }
    }
    layers = std::move(read);
    return true;
}

int TMELoader::GetMapTip(int layerIndex, int x, int y) const {
    return GetMapList(layerIndex).at(x, y);
}

const TMELoader::Layer2D& TMELoader::GetMapList(int layerIndex) const {
    static const Layer2D NONE;
    if (layerIndex < 0 || layerIndex >= layerCount()) return NONE;
    return layers[static_cast<size_t>(layerIndex)];
}
