#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iostream>

namespace engine::log {
namespace {

std::ofstream logFile;
bool enabled = true;
std::deque<std::string> recent;
size_t errorsWritten = 0;

void remember(std::string_view level, std::string_view line) {
    recent.push_back(std::string(level) + std::string(line));
    if (recent.size() > RECENT_LINES) recent.pop_front();
}

void write(std::string_view level, std::string_view line) {
    remember(level, line);
    std::cerr << level << line << '\n';
    if (logFile.is_open()) {
        logFile << level << line << '\n';
        logFile.flush();
    }
}

} // namespace

void openFile(const std::filesystem::path& path) {
    logFile.close();
    logFile.open(path, std::ios::app);
}

void closeFile() {
    logFile.close();
}

void setEnabled(bool on) {
    enabled = on;
}
bool isEnabled() {
    return enabled;
}

void info(std::string_view line) {
    if (enabled)
        write("", line);
    else
        remember("", line);
}
void warn(std::string_view line) {
    write("warning: ", line);
}
void error(std::string_view line) {
    ++errorsWritten;
    write("error: ", line);
}

size_t errorCount() {
    return errorsWritten;
}

std::vector<std::string> recentLines(size_t count) {
    const size_t kept = std::min(count, recent.size());
    return {recent.end() - static_cast<std::ptrdiff_t>(kept), recent.end()};
}

} // namespace engine::log
