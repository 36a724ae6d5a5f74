// Reading and writing the window's remembered place.
#include "frontend/window_place.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/util/file_text.h"

namespace frontend {

namespace {

// Converts the window's position, size and fullscreen flag to and from one line of text, and fits
// a remembered place onto the screens present now. Reading loads the file and hands its text to
// the parser, which yields either a complete place or a message about the first value it refuses.
// Writing formats the line and swaps it in through a second file. Refusals and failed writes come
// back as strings for the caller to report. The screen fitting is plain arithmetic on the numbers
// it is given.
constexpr std::size_t kMaxFileBytes = 256;  // the line is a few dozen characters

WindowPlaceRead refused(std::string why) {
    return {std::nullopt, std::move(why)};
}

// The next whitespace-separated word, or an empty view at the end.
std::string_view nextWord(std::string_view& text) {
    std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) {
        text = {};
        return {};
    }
    std::size_t end = text.find_first_of(" \t\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(start, end - start);
    // The caller's view shrinks past the word, so repeated calls walk the line: "120 40" gives
    // "120" and leaves " 40".
    text.remove_prefix(end);
    return word;
}

// Canvas pixels of the window that must stay on a screen for it to be grabbed and moved.
constexpr int kVisible = 64;

// The shared length of two spans, negative when there is a gap: 0 to 100 and 80 to 200 share 20,
// while 0 to 100 and 150 to 200 give -50.
int overlap(int a, int aLength, int b, int bLength) {
    return std::min(a + aLength, b + bLength) - std::max(a, b);
}

// How far the window's centre is from the screen's area, squared; 0 inside it.
long long distanceTo(const WindowPlace& p, const ScreenArea& s) {
    // Wide integers are needed for the squares: a distance of 65536 squared no longer fits in 32
    // bits.
    const long long cx = p.x + p.width / 2, cy = p.y + p.height / 2;
    const long long dx = cx < s.x ? s.x - cx : (cx > s.x + s.width ? cx - s.x - s.width : 0);
    const long long dy = cy < s.y ? s.y - cy : (cy > s.y + s.height ? cy - s.y - s.height : 0);
    return dx * dx + dy * dy;
}

// The start that keeps a window of `length` inside the screen's span, or at its start when it
// is longer.
int clampInto(int start, int length, int screenStart, int screenLength) {
    // On a screen from 0 to 1920, a window 540 wide at 1800 moves to 1380. One 2500 wide would get
    // -580, and the outer max brings it back to 0.
    return std::max(screenStart, std::min(start, screenStart + screenLength - length));
}

}  // namespace

WindowPlace placeOnScreens(WindowPlace p, const std::vector<ScreenArea>& screens) {
    if (screens.empty()) return p;
    // Both directions must overlap enough on the same screen. The place is then returned
    // untouched, even if part of it hangs over an edge.
    for (const ScreenArea& s : screens)
        if (overlap(p.x, p.width, s.x, s.width) >= kVisible &&
            overlap(p.y, p.height, s.y, s.height) >= kVisible)
            return p;
    // The list is known to hold a screen here, so the iterator can be dereferenced. Of equally
    // near screens, the first wins.
    const ScreenArea& nearest = *std::min_element(screens.begin(), screens.end(),
                                                  [&p](const ScreenArea& a, const ScreenArea& b) {
                                                      return distanceTo(p, a) < distanceTo(p, b);
                                                  });
    p.x = clampInto(p.x, p.width, nearest.x, nearest.width);
    p.y = clampInto(p.y, p.height, nearest.y, nearest.height);
    return p;
}

WindowPlaceRead parseWindowPlace(std::string_view text) {
    constexpr std::array<const char*, 5> kNames{"x", "y", "width", "height", "fullscreen"};
    // Wider than the int fields, so that a number too large for them still reaches the range
    // checks and is named in the message.
    std::array<long long, 5> v{};
    for (std::size_t i = 0; i < v.size(); ++i) {
        std::string_view word = nextWord(text);
        if (word.empty())
            return refused(std::string("the ") + kNames[i] +
                           " is missing; expected a line \"x y width height fullscreen\"");
        auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v[i]);
        // Parsing stops at the first character that is not part of the number, so "12px" reads as
        // 12; comparing the end with the word's end refuses it.
        if (ec != std::errc() || end != word.data() + word.size())
            return refused(std::string("the ") + kNames[i] + " \"" + std::string(word) +
                           "\" is not a whole number");
    }
    if (!nextWord(text).empty()) return refused("more than five numbers on the line");
    // Positions may be negative, since a screen can lie left of or above the main one.
    for (std::size_t i = 0; i < 2; ++i)
        if (v[i] < -kMaxWindowOffset || v[i] > kMaxWindowOffset)
            return refused(std::string("the ") + kNames[i] + " " + std::to_string(v[i]) +
                           " is outside -" + std::to_string(kMaxWindowOffset) + " to " +
                           std::to_string(kMaxWindowOffset));
    for (std::size_t i = 2; i < 4; ++i)
        if (v[i] < kMinWindowSide || v[i] > kMaxWindowSide)
            return refused(std::string("the ") + kNames[i] + " " + std::to_string(v[i]) +
                           " is outside " + std::to_string(kMinWindowSide) + " to " +
                           std::to_string(kMaxWindowSide));
    if (v[4] != 0 && v[4] != 1)
        return refused("the fullscreen flag " + std::to_string(v[4]) + " is neither 0 nor 1");
    WindowPlace p;
    // The range checks above ensure that these narrowing casts lose nothing.
    p.x = static_cast<int>(v[0]);
    p.y = static_cast<int>(v[1]);
    p.width = static_cast<int>(v[2]);
    p.height = static_cast<int>(v[3]);
    p.fullscreen = v[4] == 1;
    return {p, {}};
}

// The order must match the names in parseWindowPlace. WindowFrontEnd::keepPlace also parses this
// output to decide whether a place is worth keeping.
std::string formatWindowPlace(const WindowPlace& p) {
    return std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.width) + " " +
           std::to_string(p.height) + " " + (p.fullscreen ? "1" : "0") + "\n";
}

WindowPlaceRead readWindowPlace(const std::filesystem::path& file) {
    std::error_code ec;
    // With an error code, this check reports failure as false instead of throwing, so a file that
    // cannot be examined counts as missing: no place and no problem.
    if (!std::filesystem::exists(file, ec)) return {};
    const std::string name = file.string() + ": ";
    std::string text;
    try {
        text = engine::readFileText(file, kMaxFileBytes);
    } catch (const engine::FileReadError& e) {
        return refused(name + e.reason());
    }
    WindowPlaceRead read = parseWindowPlace(text);
    if (!read.place) read.problem = name + read.problem;
    return read;
}

std::string writeWindowPlace(const std::filesystem::path& file, const WindowPlace& place) {
    std::filesystem::path temporary = file;
    // The temporary file sits beside the real one, which keeps the rename within one folder.
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << formatWindowPlace(place);
        // Flushing brings out a failed write while the old file is still in place. The stream then
        // closes at the end of this block, before the rename.
        if (!out.flush()) return "cannot write " + temporary.string();
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) return "cannot replace " + file.string() + ": " + ec.message();
    return {};
}

}  // namespace frontend
