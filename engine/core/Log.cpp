#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace engine::log {
namespace {

std::ofstream logFile;
bool enabled = true;

void write(std::string_view level, std::string_view line) {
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

void closeFile() { logFile.close(); }

void setEnabled(bool on) { enabled = on; }
bool isEnabled() { return enabled; }

void info(std::string_view line) {
    if (enabled) write("", line);
}
void warn(std::string_view line) { write("warning: ", line); }
void error(std::string_view line) { write("error: ", line); }

} // namespace engine::log
