// The self-sizing text panel: how texts of Latin letters, Chinese characters and both measure,
// and the panel size at one line, at the line limit and beyond it.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/elements.h"
#include "game/ui/TextAutoZoom.h"

namespace leafroad_test {
namespace {

// Four different numbers, so a mix-up of width and height or of minimum and step changes the
// expected sizes.
constexpr float kMinWidth = 40, kMinHeight = 30, kWidthStep = 20, kLineStep = 25;

// Repeats whole strings, so a Chinese character of several bytes stays intact. An `n` of 0 gives
// an empty string.
std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// `len` is in units of one wide character; width and height are the panel's size.
struct PanelCase {
    const char* what;
    std::string text;
    float len, width, height;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PanelCase& c, std::ostream* os) {
    *os << c.what;
}

class TextPanel : public ::testing::Test {
protected:
    // The label sits under the panel and carries both the text and the TextAutoZoom, which
    // measures that text and resizes the parent through `plane`.
    TextPanel() {
        engine::GameObject& panel = world.create("plane");
        rect = &panel.add<engine::UiRect>();
        engine::GameObject& label = world.create("text", &panel);
        text = &label.add<engine::UiText>();
        zoom = &label.add<leaf::TextAutoZoom>();
        zoom->text = label.ref<engine::UiText>();
        zoom->plane = panel.handle();
        // A line holds 10 units. With the zoom of 0.5 a narrow character counts as half a unit, so
        // "abcd" measures 2.
        zoom->LineMaxNum = 10;
        zoom->zoom = 0.5f;
        zoom->LineMinWidth = kMinWidth;
        zoom->LineMinHeight = kMinHeight;
        zoom->LineDertaWidth = kWidthStep;
        zoom->LineDertaHeight = kLineStep;
    }

    engine::World world;
    engine::UiRect* rect;
    engine::UiText* text;
    leaf::TextAutoZoom* zoom;
};

// Adds the parameter to the plain fixture, which leaves TextPanel itself free for TEST_F below.
class PanelSizes : public TextPanel, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelSizes, SizesItsBackgroundToTheText) {
    const PanelCase& c = GetParam();
    text->text = c.text;
    world.tick();
    EXPECT_FLOAT_EQ(zoom->len, c.len);
    EXPECT_FLOAT_EQ(rect->width, c.width);
    EXPECT_FLOAT_EQ(rect->height, c.height);
}

// 40 + 20 * 10 = 240, the width at which the panel stops growing sideways.
constexpr float kFullWidth = kMinWidth + kWidthStep * 10;

// Up to 10 units only the width grows: 2.5 units give 40 + 50 = 90. Beyond that the height gains
// 25 for each full 10 units, so 12 gives 55, while 20 and 25 both give 80. Exactly 10 still counts
// as one line and stays at 30.
INSTANTIATE_TEST_SUITE_P(
    Texts, PanelSizes,
    ::testing::Values(
        PanelCase{"empty", "", 0, kMinWidth, kMinHeight},
        PanelCase{"four Latin letters", "abcd", 2, kMinWidth + 2 * kWidthStep, kMinHeight},
        PanelCase{"Chinese and a digit", "第3关", 2.5f, kMinWidth + 2.5f * kWidthStep, kMinHeight},
        // 126 is the last narrow code; 127 and above count as wide.
        PanelCase{"tilde and DEL", "~\x7f", 1.5f, kMinWidth + 1.5f * kWidthStep, kMinHeight},
        PanelCase{"exactly one line", repeat("金", 10), 10, kFullWidth, kMinHeight},
        PanelCase{"12 Chinese", repeat("金", 12), 12, kFullWidth, kMinHeight + kLineStep},
        PanelCase{"20 Chinese", repeat("金", 20), 20, kFullWidth, kMinHeight + 2 * kLineStep},
        PanelCase{"two and a half lines", repeat("金", 25), 25, kFullWidth,
                  kMinHeight + 2 * kLineStep}),
    [](const auto& named) {
        // GoogleTest wants parameter names that are unique and free of spaces, so only letters and
        // digits are kept: "12 Chinese" becomes "12Chinese". Two descriptions must not differ in
        // spaces or punctuation alone.
        std::string name;
        for (char ch : std::string(named.param.what))
            if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
        return name;
    });

// The panel has to shrink as well as grow: from 240 by 80 for 20 characters to 60 by 30 for "ab",
// which measures 1 unit.
TEST_F(TextPanel, FollowsTheTextAsItChanges) {
    text->text = repeat("金", 20);
    world.tick();
    text->text = "ab";
    world.tick();
    EXPECT_FLOAT_EQ(rect->width, kMinWidth + kWidthStep);
    EXPECT_FLOAT_EQ(rect->height, kMinHeight);
}

}  // namespace
}  // namespace leafroad_test
