#include "engine/playscript/PlayscriptParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

// The commands and the form of their arguments:
//   SEL        a selector             INT      a whole number
//   SECONDS    a number, 0 or more    a|b|c    one of these words
//   [X]        X may be left out      lower    that word as written ("to")
//   LANGUAGE   a language's enumeration name, letters from a capital ("ChineseSimplified")
//   POINT      X,Y: a point of the canvas in its units, y up from the bottom left ("540,960")
//   any other upper-case word         any word
struct CommandForm {
    std::string_view spelled;
    Verb verb;
    std::string_view arguments;
    bool needsGame; // only after a `start`
};

constexpr CommandForm FORMS[] = {
    {"device-lang", Verb::DeviceLang, "LANGUAGE", false},
    {"store", Verb::Store, "KEY INT", false},
    {"network", Verb::Network, "on|off", false},
    {"ads", Verb::Ads, "ready|none", false},
    {"start", Verb::Start, "[SCENE]", false},
    {"tap", Verb::Tap, "SEL", true},
    {"tap-blocked", Verb::TapBlocked, "SEL", true},
    {"drag", Verb::Drag, "SEL to SEL", true},
    {"press", Verb::Press, "SEL", true},
    {"release", Verb::Release, "SEL", true},
    {"swipe", Verb::Swipe, "left|right|up|down", true},
    {"seek", Verb::Seek, "SEL", true},
    // a finger wherever it lands, whatever takes it (the monkey's inputs and their replays)
    {"tap-at", Verb::TapAt, "POINT", true},
    {"drag-at", Verb::DragAt, "POINT to POINT", true},
    {"hold-at", Verb::HoldAt, "POINT SECONDS", true},
    {"wait", Verb::Wait, "SECONDS", true},
    {"key", Verb::Key, "escape|back|up|down|left|right|a|b|enter|space|backspace", true},
    {"expect scene", Verb::ExpectScene, "NAME", true},
    {"expect store", Verb::ExpectStore, "KEY INT", true},
    {"expect shown", Verb::ExpectShown, "SEL", true},
    {"expect hidden", Verb::ExpectHidden, "SEL", true},
    {"expect gone", Verb::ExpectGone, "SEL", true},
    {"expect text", Verb::ExpectText, "SEL TEXT", true},
    {"expect field", Verb::ExpectField, "SEL NAME VALUE", true},
    {"expect sound", Verb::ExpectSound, "NAME", true},
    {"expect no-sound", Verb::ExpectNoSound, "NAME", true},
    {"expect music", Verb::ExpectMusic, "NAME", true},
    {"expect picture", Verb::ExpectPicture, "SEL PATH", true},
    {"expect ad", Verb::ExpectAd, "banner|rectangle|interstitial|rewarded", true},
    {"expect no-ad", Verb::ExpectNoAd, "banner|rectangle|interstitial|rewarded", true},
    {"expect event", Verb::ExpectEvent, "NAME", true},
    {"expect opened", Verb::ExpectOpened, "URL-PREFIX", true},
    {"expect shared", Verb::ExpectShared, "TEXT-PREFIX", true},
    {"screenshot", Verb::Screenshot, "FILE", true},
};

const CommandForm* findForm(std::string_view spelled) {
    for (const CommandForm& form : FORMS)
        if (form.spelled == spelled) return &form;
    return nullptr;
}

std::vector<std::string_view> splitOn(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start < text.size()) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

bool isPlaceholder(std::string_view part) {
    return !part.empty() && part.front() >= 'A' && part.front() <= 'Z';
}

// A decimal number that is the whole of the text, and finite.
bool readDecimal(std::string_view text, double& out) {
#if defined(__cpp_lib_to_chars)
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    const bool parsed = ec == std::errc() && ptr == text.data() + text.size();
#else
    // The browser build's standard library reads no floating point with from_chars.
    const std::string terminated(text);
    char* stop = nullptr;
    out = std::strtod(terminated.c_str(), &stop);
    const bool parsed = !terminated.empty() && stop == terminated.c_str() + terminated.size();
#endif
    return parsed && std::isfinite(out);
}

std::string parsePoint(const std::string& word, Vec2& out) {
    const size_t comma = word.find(',');
    const auto coordinate = [](std::string_view text, float& into) {
        double value = 0;
        if (!readDecimal(text, value)) return false;
        into = static_cast<float>(value);
        return std::isfinite(into);
    };
    const std::string_view text = word;
    if (comma == std::string::npos || !coordinate(text.substr(0, comma), out.x) ||
        !coordinate(text.substr(comma + 1), out.y))
        return "\"" + word + "\" is not a point X,Y of the canvas";
    return {};
}

std::string parseNumber(const std::string& word, double& out, bool whole) {
    const char* end = word.data() + word.size();
    if (whole) {
        int value = 0;
        const auto [ptr, ec] = std::from_chars(word.data(), end, value);
        out = value;
        if (ec == std::errc::result_out_of_range && ptr == end)
            return "\"" + word + "\" is out of range (whole numbers run from " +
                   std::to_string(std::numeric_limits<int>::min()) + " to " +
                   std::to_string(std::numeric_limits<int>::max()) + ")";
        return ec == std::errc() && ptr == end ? "" : "\"" + word + "\" is not a whole number";
    }
    const bool seconds = readDecimal(word, out) && out >= 0;
    return seconds ? "" : "\"" + word + "\" is not a number of seconds";
}

// Fills the command from the words after the command's name; the reason when they do not fit.
std::string fillArguments(const CommandForm& form, const std::vector<std::string>& words, Command& command) {
    const std::string usage = "usage: " + std::string(form.spelled) +
                              (form.arguments.empty() ? "" : " " + std::string(form.arguments));
    size_t next = 0;
    for (std::string_view part : splitOn(form.arguments, ' ')) {
        const bool optional = part.starts_with('[');
        if (optional) part = part.substr(1, part.size() - 2);
        if (next == words.size()) {
            if (optional) break;
            return "missing " + std::string(part) + " (" + usage + ")";
        }
        const std::string& word = words[next++];
        if (part == "SEL") {
            std::string error;
            std::optional<Selector> selector = parseSelector(word, error);
            if (!selector) return error;
            command.selectors.push_back(std::move(*selector));
        } else if (part == "INT" || part == "SECONDS") {
            if (std::string error = parseNumber(word, command.number, part == "INT"); !error.empty())
                return error;
        } else if (part == "POINT") {
            Vec2 point;
            if (std::string error = parsePoint(word, point); !error.empty()) return error;
            command.points.push_back(point);
        } else if (part == "LANGUAGE") {
            const bool named =
                !word.empty() && std::isupper(static_cast<unsigned char>(word.front())) &&
                std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isalpha(c); });
            if (!named)
                return "\"" + word + "\" is not a language's name (Japanese, English, ChineseSimplified, …)";
            command.words.push_back(word);
        } else if (isPlaceholder(part)) {
            if (word.empty() && part != "TEXT") return std::string(part) + " is empty";
            command.words.push_back(word);
        } else if (part.find('|') != std::string_view::npos) {
            bool known = false;
            for (std::string_view choice : splitOn(part, '|'))
                known = known || choice == word;
            if (!known) return "\"" + word + "\" is not one of " + std::string(part) + " (" + usage + ")";
            command.words.push_back(word);
        } else if (word != part) {
            return "expected \"" + std::string(part) + "\", found \"" + word + "\" (" + usage + ")";
        }
    }
    if (next < words.size()) return "unexpected \"" + words[next] + "\" (" + usage + ")";
    return {};
}

} // namespace

LineWords splitWords(std::string_view line) {
    LineWords result;
    const auto fail = [&](std::string reason) {
        result.words.clear();
        result.error = std::move(reason);
        return result;
    };
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    size_t i = 0;
    while (i < line.size()) {
        if (isBlank(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            bool closed = false;
            for (++i; i < line.size() && !closed; ++i) {
                const char c = line[i];
                if (c == '"') {
                    closed = true;
                } else if (c == '\\') {
                    if (i + 1 == line.size()) return fail("a '\\' ends the line inside a quoted word");
                    const char e = line[++i];
                    if (e == '"' || e == '\\')
                        word += e;
                    else if (e == 'n')
                        word += '\n';
                    else
                        return fail("unknown escape \\" + std::string(1, e) + " (only \\\" \\\\ \\n)");
                } else {
                    word += c;
                }
            }
            if (!closed) return fail("a quoted word has no closing quote");
            if (i < line.size() && !isBlank(line[i]) && line[i] != '#')
                return fail("a closing quote must end its word (put the whole word in quotes)");
        } else {
            while (i < line.size() && !isBlank(line[i]) && line[i] != '#') {
                if (line[i] == '"') return fail("a quote inside a word (put the whole word in quotes)");
                word += line[i++];
            }
        }
        result.words.push_back(std::move(word));
    }
    return result;
}

std::optional<Command> parseLine(std::string_view line, int number, std::string& error) {
    LineWords split = splitWords(line);
    if (!split.error.empty()) {
        error = split.error;
        return std::nullopt;
    }
    if (split.words.empty()) return std::nullopt;

    std::vector<std::string>& words = split.words;
    size_t nameWords = words.front() == "expect" && words.size() > 1 ? 2 : 1;
    const std::string spelled = nameWords == 2 ? "expect " + words[1] : words.front();
    const CommandForm* form = findForm(spelled);
    if (!form) {
        error = (words.front() == "expect" ? "unknown check \"" : "unknown command \"") + spelled + "\"";
        return std::nullopt;
    }
    Command command;
    command.line = number;
    command.verb = form->verb;
    command.spelled = spelled;
    words.erase(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(nameWords));
    if (error = fillArguments(*form, words, command); !error.empty()) return std::nullopt;
    return command;
}

ParsedScript parsePlayscript(std::string_view text) {
    ParsedScript script;
    const auto fail = [&](int line, std::string reason) {
        script.commands.clear();
        script.errorLine = line;
        script.error = std::move(reason);
        return script;
    };
    bool started = false;
    // the first device-lang or store line that no start has followed yet
    int beforeLaunchLine = 0;
    std::string beforeLaunchCommand;
    int number = 0;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++number;
        std::string error;
        std::optional<Command> command = parseLine(line, number, error);
        if (!error.empty()) return fail(number, error);
        if (!command) continue;
        if (!started && findForm(command->spelled)->needsGame)
            return fail(number,
                        "\"" + command->spelled + "\" needs a running game: put a `start` line before it");
        if (command->verb == Verb::Start) {
            started = true;
            beforeLaunchLine = 0;
        } else if ((command->verb == Verb::DeviceLang || command->verb == Verb::Store) &&
                   beforeLaunchLine == 0) {
            beforeLaunchLine = number;
            beforeLaunchCommand = command->spelled;
        }
        script.commands.push_back(std::move(*command));
    }
    if (beforeLaunchLine != 0)
        return fail(beforeLaunchLine,
                    "\"" + beforeLaunchCommand + "\" applies to the next launch, but no `start` follows it");
    return script;
}

std::string_view usageOf(Verb verb) {
    for (const CommandForm& form : FORMS)
        if (form.verb == verb) return form.arguments;
    return {};
}

} // namespace engine
