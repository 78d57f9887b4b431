// The engine's log: plain lines to standard error and to a log file in the data folder.
// Its ordinary chatter can be switched off at run time (the title screen does); warnings and
// errors are always written, since they are what a player's or a tester's report needs.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

// Opens (appends to) the log file; until called, lines go to standard error only.
void openFile(const std::filesystem::path& path);
void closeFile();

// Switching off silences the info() lines that follow, on both outputs.
void setEnabled(bool enabled);
bool isEnabled();

// One line each, without a trailing line break.
void info(std::string_view line);
void warn(std::string_view line);
void error(std::string_view line);

// How many error lines were written since the program started (the monkey watches it).
size_t errorCount();

// The log keeps its last lines in memory, as written ("warning: ..."), for a debug panel to show;
// the chatter that the switch silences is kept too, since that is what a tester looks for there.
inline constexpr size_t RECENT_LINES = 100;
// The last `count` lines (at most RECENT_LINES), oldest first.
std::vector<std::string> recentLines(size_t count);

} // namespace engine::log
