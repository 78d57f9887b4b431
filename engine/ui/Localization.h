// The localisation facility: the list of languages, the current one, and the tables that
// translate the text keys laid out in scenes. Each screen keeps its own table file in
// assets/text/*.json, all read together:
// { "languages": ["Japanese", "English", "Korean", "Chinese"],
//   "texts": { "KEY": { "Japanese": "…", "English": "…", … }, … } }
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Localization {
public:
    // The facility of the running game.
    static Localization& instance();

    // Reads the table; false, with the reason in `error`, when the file is missing or broken
    // (the facility then knows no language and translates nothing).
    bool load(const std::filesystem::path& file, std::string& error);
    // Every *.json table in a folder, in name order; a key defined twice is an error.
    bool loadFolder(const std::filesystem::path& folder, std::string& error);
    // Adds one table's languages and texts to what is loaded.
    void loadFromText(std::string_view text, std::string& error);
    void clear();

    const std::vector<std::string>& languages() const { return languages_; }
    bool hasLanguage(std::string_view name) const;
    const std::string& currentLanguage() const { return current_; }
    // Switching changes every text laid out with a key on its next frame.
    void setCurrentLanguage(const std::string& name);
    // Raised by every switch, so labels notice.
    int version() const { return version_; }

    // The key's text in the current language; the key itself when it has none.
    std::string translate(std::string_view key) const;
    bool hasKey(std::string_view key) const { return texts_.contains(std::string(key)); }

    // Which face of the shipped CJK font collections draws a language best.
    static int fontFaceFor(std::string_view language);

private:
    std::vector<std::string> languages_;
    std::map<std::string, std::map<std::string, std::string>> texts_;
    std::string current_;
    int version_ = 0;
};

} // namespace engine
