// Where the window was and how large, kept in a small text file in the player's data folder so
// the next launch opens it there again. The file is one line, "x y width height fullscreen",
// e.g. "120 40 540 960 0". A file that is missing gives nothing; one that is damaged or holds
// numbers no window could have is refused with a message, and the window opens as on a first
// launch.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frontend {

struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
    bool fullscreen = false;
    bool operator==(const WindowPlace&) const = default;
};

inline constexpr int kMinWindowSide = 160, kMaxWindowSide = 16384;
inline constexpr int kMaxWindowOffset = 65536;  // of a position, either way
inline constexpr const char* kWindowPlaceFile = "window.txt";

struct WindowPlaceRead {
    std::optional<WindowPlace> place;
    std::string problem;  // why the file was refused; empty when it was read or is missing
};

// A screen's area in the desktop's coordinates.
struct ScreenArea {
    int x = 0, y = 0, width = 0, height = 0;
};

// The place a remembered window opens at: where it was while some screen still shows a good part
// of it (a title bar's width and height), else moved onto the screen nearest to it, as much of it
// as fits, at its size. Without any screen it is left as it is.
WindowPlace placeOnScreens(WindowPlace place, const std::vector<ScreenArea>& screens);

WindowPlaceRead parseWindowPlace(std::string_view text);
std::string formatWindowPlace(const WindowPlace& place);

WindowPlaceRead readWindowPlace(const std::filesystem::path& file);
// Writes through a temporary file, so a crash leaves the old place or the new one. Returns an
// empty string, or what went wrong.
std::string writeWindowPlace(const std::filesystem::path& file, const WindowPlace& place);

}  // namespace frontend
