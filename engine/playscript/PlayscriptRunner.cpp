#include "engine/playscript/PlayscriptRunner.h"

#include "engine/playscript/PlayscriptParser.h"
#include "engine/playscript/PlayscriptSession.h"
#include "engine/playscript/TemporaryFolder.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

namespace engine {
namespace {

int runFile(const std::filesystem::path& file, const PlayscriptOptions& options, PlayscriptGame& game,
            std::ostream& out) {
    const std::string label = file.string();
    // A folder opens as a stream that reads nothing, which would pass as an empty script.
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored)) {
        out << label << ": is a folder, not a playscript" << std::endl;
        return PLAYSCRIPT_UNREADABLE;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        out << label << ": cannot be read" << std::endl;
        return PLAYSCRIPT_UNREADABLE;
    }
    std::stringstream text;
    text << in.rdbuf();
    const ParsedScript script = parsePlayscript(text.str());
    if (script.errorLine != 0) {
        out << label << ":" << script.errorLine << ": " << script.error << std::endl;
        return PLAYSCRIPT_UNREADABLE;
    }
    std::optional<TemporaryFolder> temporary;
    if (!options.dataDir) {
        temporary.emplace();
        if (temporary->path().empty()) {
            out << label << ": no temporary data folder could be made\n";
            return PLAYSCRIPT_FAILED;
        }
    }
    // In a window pictures are decoded at the size it shows them, as the game does, unless a line
    // takes a screenshot, which shows the canvas at its own size.
    PlayscriptOptions sessionOptions = options;
    sessionOptions.picturesAtDrawnSize =
        !options.headless && std::none_of(script.commands.begin(), script.commands.end(),
                                          [](const Command& c) { return c.verb == Verb::Screenshot; });
    PlayscriptSession session(sessionOptions, game, options.dataDir ? *options.dataDir : temporary->path());
    for (const Command& command : script.commands) {
        std::optional<Failure> failure;
        try {
            failure = session.run(command);
        } catch (const std::exception& e) {
            failure = Failure{"\"" + command.spelled + "\" to run", "an exception: " + std::string(e.what())};
        }
        if (failure) {
            out << label << ":" << command.line << ": expected " << failure->expected << ", found "
                << failure->found << std::endl;
            return PLAYSCRIPT_FAILED;
        }
        if (options.trace) out << label << ":" << command.line << ": done" << std::endl;
    }
    out << label << ": passed" << std::endl;
    return PLAYSCRIPT_PASSED;
}

} // namespace

int runPlayscripts(const std::vector<std::filesystem::path>& files, const PlayscriptOptions& options,
                   PlayscriptGame& game) {
    std::ostream& out = options.out ? *options.out : std::cout;
    int passed = 0;
    int worst = PLAYSCRIPT_PASSED;
    for (const std::filesystem::path& file : files) {
        const int code = runFile(file, options, game, out);
        if (code == PLAYSCRIPT_PASSED) ++passed;
        worst = std::max(worst, code);
    }
    out << passed << " passed, " << files.size() - static_cast<size_t>(passed) << " failed" << std::endl;
    return worst;
}

} // namespace engine
