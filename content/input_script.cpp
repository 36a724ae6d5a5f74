// Reading input scripts: one step a line, every mistake named by file and line.
#include "content/input_script.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/elements.h"
#include "engine/util/file_text.h"
#include "engine/util/number_text.h"

namespace content {

namespace {

// Carries the file name and line number of the line being read, so that each helper can report a
// mistake at its place without being passed both.
class LineReader {
public:
    LineReader(const std::string& file, int line) : file_(file), line_(line) {}

    // Gives messages such as "run.txt:12: the time must not be negative". It never returns, so
    // callers go on after it as if the test had passed.
    [[noreturn]] void fail(const std::string& what) const {
        throw InputScriptError(file_ + ":" + std::to_string(line_) + ": " + what);
    }

    // The whole word has to be a number: "12x" fails because reading stops before its end, and a
    // value that is not finite is refused too. `what` names the value in the message.
    double number(std::string_view word, const char* what) const {
        double value = 0;
        const engine::DecimalRead r =
            engine::readDecimal(word.data(), word.data() + word.size(), value);
        if (r.status != engine::DecimalRead::kRead || r.end != word.data() + word.size() ||
            !std::isfinite(value))
            fail(std::string(what) + " must be a number, found \"" + std::string(word) + "\"");
        return value;
    }

private:
    // A reference, not a copy: the string given to the constructor must outlive the reader.
    const std::string& file_;
    int line_;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Splits a line at blanks; a word in double quotes may hold blanks ("Canvas (1)/close") and
// loses its quotes.
std::vector<std::string> words(std::string_view line, const LineReader& r) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        // Reached when the line ends in blanks; without it the next test would read past the end.
        if (i == line.size()) break;
        if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) r.fail("a quoted path has no closing quote");
            // Refuses text stuck to a closing quote, such as "a"b, instead of splitting it into
            // two words.
            if (close + 1 < line.size() && !isBlank(line[close + 1]))
                r.fail("a blank must follow the closing quote");
            out.emplace_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        size_t end = i;
        while (end < line.size() && !isBlank(line[end])) ++end;
        out.emplace_back(line.substr(i, end - i));
        i = end;
    }
    return out;
}

// `w` must not be empty, as w[0] is read at once. parseInputScript sees to that by skipping blank
// lines first.
ScriptStep parseStep(const std::vector<std::string>& w, const LineReader& r) {
    ScriptStep step;
    std::string_view time = w[0];
    // The plus sign marks a relative time and is cut off before reading, so "+0.5" is read as 0.5.
    // The test for a negative time below covers both forms, so "+-1" fails as well.
    if (time.starts_with('+')) {
        step.relative = true;
        time.remove_prefix(1);
    }
    step.seconds = r.number(time, "the time");
    if (step.seconds < 0) r.fail("the time must not be negative");
    if (w.size() < 2) r.fail("a command (click, clickat or type) must follow the time");
    const std::string_view command = w[1];
    if (command == "click") {
        if (w.size() != 3)
            r.fail("click takes one object path, e.g. \"click Canvas/shoppage/leave\"");
        step.kind = ScriptStep::Kind::Click;
        step.path = w[2];
    } else if (command == "clickat") {
        if (w.size() != 4) r.fail("clickat takes two canvas coordinates, e.g. \"clickat 270 480\"");
        step.kind = ScriptStep::Kind::ClickAt;
        step.point = {static_cast<float>(r.number(w[2], "x")),
                      static_cast<float>(r.number(w[3], "y"))};
        // The edges count as inside: 0 and 540 are both accepted for x.
        if (step.point.x < 0 || step.point.x > engine::Canvas::kWidth || step.point.y < 0 ||
            step.point.y > engine::Canvas::kHeight)
            r.fail("the point is outside the 540 x 960 canvas");
    } else if (command == "type") {
        if (w.size() != 4)
            r.fail("type takes a text field's path and the text, e.g. \"type Canvas/field CODE\"");
        step.kind = ScriptStep::Kind::Type;
        step.path = w[2];
        step.text = w[3];
    } else {
        r.fail("unknown command \"" + std::string(command) +
               "\"; the commands are click, clickat and type");
    }
    return step;
}

}  // namespace

// Takes the text apart line by line and stops at the first mistake by throwing, so a returned
// script has been read to its end.
InputScript parseInputScript(std::string_view text, std::string fileName) {
    InputScript script{std::move(fileName), {}};
    double lastAbsolute = 0;
    int lineNumber = 0;
    while (!text.empty()) {
        // Counted before blank lines and comments are skipped, so the numbers in messages match
        // those of an editor.
        ++lineNumber;
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without a line break left, `end` is npos and the rest of the text is the last line; the
        // view is then emptied, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Lets files with Windows line ends be read; the carriage return would otherwise stick to
        // the last word.
        if (line.ends_with('\r')) line.remove_suffix(1);
        const LineReader reader(script.fileName, lineNumber);
        // For a line of blanks only, the search gives npos, and substr would throw on it; the min
        // turns it into the line's size, which gives an empty view.
        const std::string_view said =
            line.substr(std::min(line.find_first_not_of(" \t"), line.size()));
        // A # starts a comment only as the first character after the blanks; later in a line it
        // belongs to a word.
        if (said.empty() || said.starts_with('#')) continue;
        const std::vector<std::string> w = words(said, reader);
        ScriptStep step = parseStep(w, reader);
        step.line = lineNumber;
        if (!step.relative) {
            // Equal times are allowed, so several steps may share one moment: 5 after 5 passes, 4
            // after 5 fails.
            if (step.seconds < lastAbsolute)
                reader.fail("the time goes back before the previous step's " +
                            std::to_string(lastAbsolute) + " s");
            lastAbsolute = step.seconds;
        }
        script.steps.push_back(std::move(step));
    }
    return script;
}

InputScript readInputScript(const std::filesystem::path& file) {
    // A script is a few kilobytes of text; anything near the bound is not a script.
    constexpr std::size_t kMaxScriptBytes = 4u << 20;
    std::string text;
    try {
        // The bound is 4 * 2^20 = 4194304 bytes. A failed read is turned into InputScriptError, so
        // a caller handles one kind of error for both reading and parsing.
        text = engine::readFileText(file, kMaxScriptBytes);
    } catch (const engine::FileReadError& e) {
        throw InputScriptError(file.string() + ": cannot read the input script (" + e.reason() +
                               ")");
    }
    return parseInputScript(text, file.string());
}

}  // namespace content
