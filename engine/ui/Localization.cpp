#include "engine/ui/Localization.h"

#include "engine/core/BoundedJson.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

Localization& Localization::instance() {
    static Localization facility;
    return facility;
}

bool Localization::load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": no localisation table";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    loadFromText(text.str(), error);
    if (!error.empty()) error = file.string() + ": " + error;
    return error.empty();
}

bool Localization::loadFolder(const std::filesystem::path& folder, std::string& error) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec || files.empty()) {
        error = folder.string() + ": no localisation tables";
        return false;
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        if (!load(file, error)) return false;
    return true;
}

void Localization::clear() {
    languages_.clear();
    texts_.clear();
    ++version_;
}

void Localization::loadFromText(std::string_view text, std::string& error) {
    const BoundedJson parsed = parseBoundedJson(text);
    if (!parsed.ok()) {
        error = "broken localisation table: " + parsed.error;
        return;
    }
    try {
        const auto& doc = parsed.value;
        for (const auto& language : doc.at("languages")) {
            const auto name = language.get<std::string>();
            if (!hasLanguage(name)) languages_.push_back(name);
        }
        for (const auto& [key, perLanguage] : doc.at("texts").items()) {
            if (texts_.contains(key)) {
                error = "text \"" + key + "\" is defined twice";
                return;
            }
            for (const auto& [language, value] : perLanguage.items()) {
                if (!hasLanguage(language)) {
                    error = "text \"" + key + "\" is in an unknown language \"" + language + "\"";
                    return;
                }
                texts_[key][language] = value.get<std::string>();
            }
        }
    } catch (const nlohmann::json::exception& e) {
        error = std::string("broken localisation table: ") + e.what();
    }
    ++version_;
}

bool Localization::hasLanguage(std::string_view name) const {
    return std::find(languages_.begin(), languages_.end(), name) != languages_.end();
}

void Localization::setCurrentLanguage(const std::string& name) {
    if (current_ == name) return;
    current_ = name;
    ++version_;
}

std::string Localization::translate(std::string_view key) const {
    auto entry = texts_.find(std::string(key));
    if (entry == texts_.end()) return std::string(key);
    auto text = entry->second.find(current_);
    if (text == entry->second.end()) {
        // a language the table lacks falls back to the first one listed
        if (!languages_.empty()) text = entry->second.find(languages_.front());
        if (text == entry->second.end()) return std::string(key);
    }
    return text->second;
}

int Localization::fontFaceFor(std::string_view language) {
    if (language == "Korean") return 1;
    if (language == "Chinese") return 2;
    return 0;
}

} // namespace engine
