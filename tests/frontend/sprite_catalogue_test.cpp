// Reading the sprite catalogue and its pixel-art files, and the errors a designer sees.
#include <gtest/gtest.h>

#include <map>

#include "engine/json/data_error.h"
#include "engine/render/sprite_catalogue.h"
#include "tests/helpers/asset_dir.h"

namespace {

using engine::SpriteCatalogue;
using engine::SpriteDef;

// Shared by most tests below, which rely on its shape: two rows of four give the 4 by 2 size, 'k'
// has a six-digit colour and 'y' an eight-digit one. The comment line and the blank line between
// the sections are part of what the parser has to accept.
const char* const kChest = R"(# a small chest
palette
k 2b1e1a
y ffd84a80

pixels
.kk.
kyyk
)";

TEST(PixelArt, ReadsPaletteAndRows) {
    engine::PixelArt art = engine::parsePixelArt(kChest, "sprites/chest.txt");
    ASSERT_EQ(art.width, 4);
    ASSERT_EQ(art.height, 2);
    // Arguments are column, then row, both from 0: (1, 0) is the 'k' in ".kk." and (1, 1) the
    // first 'y' in "kyyk". Colours are packed as red, green, blue, alpha from the high byte down,
    // so 2b1e1a becomes 0x2b1e1aff.
    EXPECT_EQ(art.at(0, 0), 0u);           // transparent
    EXPECT_EQ(art.at(1, 0), 0x2b1e1affu);  // six digits are opaque
    EXPECT_EQ(art.at(1, 1), 0xffd84a80u);  // eight carry their alpha
}

TEST(PixelArt, ErrorsNameTheLineAndWhatWasExpected) {
    struct Case {
        const char* name;
        const char* text;
        // Matched as a part of the error's text, so it may stop short of the full wording.
        const char* message;
    };
    const Case cases[] = {
        {"no palette header", "pixels\n..\n",
         "s.txt:1: expected 'palette' before anything but comments"},
        {"a colour that is not hex", "palette\nk 12345z\npixels\nk\n",
         "s.txt:2: expected a palette entry 'c RRGGBB' or 'c RRGGBBAA', or 'pixels'"},
        {"a character defined twice", "palette\nk 000000\nk ffffff\npixels\nk\n",
         "s.txt:3: palette character 'k' is defined twice (first on line 2)"},
        {"'.' given a colour", "palette\n. 000000\npixels\n.\n",
         "s.txt:2: '.' is transparent and cannot be given a colour"},
        {"a short row", "palette\nk 000000\npixels\nkkk\nkk\n",
         "s.txt:5: expected a row of 3 characters, found 2"},
        {"a character not in the palette", "palette\nk 000000\npixels\nkzk\n",
         "s.txt:4: character 'z' at column 2 is not in the palette"},
        {"no rows", "palette\nk 000000\npixels\n", "s.txt:3: expected rows of pixels after"},
        {"no pixels section", "palette\nk 000000\n", "s.txt:2: expected 'pixels' and rows"},
        {"rows after a gap", "palette\nk 000000\npixels\nk\n\nk\n",
         "s.txt:6: expected the end of the file after a blank line"},
    };
    for (const auto& c : cases) {
        try {
            engine::parsePixelArt(c.text, "s.txt");
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const engine::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
}

class SpriteCatalogueTest : public ::testing::Test {
protected:
    // Parses the JSON with an opener that reads from `files` instead of the disk. Each request is
    // recorded before the lookup, so a file that does not exist still shows up in `opened`. The
    // opener's DataError comes back as one of the returned messages rather than leaving parse().
    std::vector<std::string> parse(const char* json) {
        return catalogue.parse(json, "sprites.json", [this](std::string_view file) {
            opened.emplace_back(file);
            auto it = files.find(std::string(file));
            if (it == files.end())
                throw engine::DataError(std::string(file), "", "cannot open file");
            return it->second;
        });
    }
    SpriteCatalogue catalogue;
    // The paths asked for, in order and with repeats; it grows across calls to parse() unless a
    // test clears it.
    std::vector<std::string> opened;
    std::map<std::string, std::string> files{{"sprites/chest.txt", kChest},
                                             {"sprites/bad.txt", "palette\npixels\nq\n"}};
};

TEST_F(SpriteCatalogueTest, ReadsPixelSpritesWithTheirSizeAndTurns) {
    auto errors = parse(R"({
        "chest": {"pixels": "sprites/chest.txt"},
        "bird": {"pixels": "sprites/chest.txt", "flipX": true, "rotate": -90},
        "frame": {"pixels": "sprites/chest.txt", "border": 0}
    })");
    EXPECT_TRUE(errors.empty());
    const SpriteDef* chest = catalogue.find("chest");
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->width, 4);  // the size comes from the file's rows
    EXPECT_EQ(chest->height, 2);
    EXPECT_EQ(chest->file, "sprites/chest.txt");
    EXPECT_FALSE(chest->flipX);
    const SpriteDef* bird = catalogue.find("bird");
    ASSERT_NE(bird, nullptr);
    EXPECT_TRUE(bird->flipX);
    EXPECT_EQ(bird->rotate, -90);
    // Two names may share one file; it is read for each.
    EXPECT_EQ(opened, (std::vector<std::string>{"sprites/chest.txt", "sprites/chest.txt",
                                                "sprites/chest.txt"}));
    EXPECT_FALSE(catalogue.has("icon_sword_2"));
}

// Each faulty entry gives one message and is left out, even where its "pixels" alone would load,
// as in "glyph" or "typo".
TEST_F(SpriteCatalogueTest, EveryBadEntryIsReportedAndTheRestKept) {
    auto errors = parse(R"({
        "good": {"pixels": "sprites/chest.txt"},
        "neither": {"flipX": true},
        "glyph": {"emoji": "x", "pixels": "sprites/chest.txt"},
        "typo": {"pixels": "sprites/chest.txt", "flipx": true},
        "sized": {"pixels": "sprites/chest.txt", "size": [4, 2]},
        "turned": {"pixels": "sprites/chest.txt", "rotate": "left"},
        "mirror": {"pixels": "sprites/chest.txt", "flipX": 1},
        "plain": "sprites/chest.txt",
        "broken": {"pixels": "sprites/bad.txt"},
        "missing": {"pixels": "sprites/none.txt"},
        "thick": {"pixels": "sprites/chest.txt", "border": 1},
        "good": {"pixels": "sprites/chest.txt"}
    })");
    // The whole list is compared, so the order of the entries and the number of messages count
    // too. Faults inside a pixel file name that file, not sprites.json. For "thick", the chest is
    // 2 pixels high and half of that is 1, so a border of 1 is already too much, while the 0 in
    // the test above passes.
    const std::vector<std::string> expected = {
        "sprites.json: /neither: expected \"pixels\", the path of a pixel file",
        "sprites.json: /glyph/emoji: unknown member; expected pixels, flipX, rotate or border",
        "sprites.json: /typo/flipx: unknown member; expected pixels, flipX, rotate or border",
        "sprites.json: /sized/size: unknown member; expected pixels, flipX, rotate or border",
        "sprites.json: /turned/rotate: expected a number of degrees",
        "sprites.json: /mirror/flipX: expected true or false",
        "sprites.json: /plain: expected an object with \"pixels\"",
        "sprites/bad.txt:3: character 'q' at column 1 is not in the palette",
        "sprites/none.txt: cannot open file",
        "sprites.json: /thick/border: expected a whole number of pixels, less than half the "
        "sprite",
        "sprites.json: /good: the name is defined twice",
    };
    EXPECT_EQ(errors, expected);
    EXPECT_TRUE(catalogue.has("good"));
    // The second "good" is reported as a duplicate, but the first stays, so one entry remains.
    EXPECT_EQ(catalogue.size(), 1u);
}

TEST_F(SpriteCatalogueTest, SyntaxErrorNamesTheLine) {
    auto errors =
        parse("{\n  \"a\": {\"pixels\": \"sprites/chest.txt\"},\n  \"b\": {\"pixels\" \"y\"}\n}");
    ASSERT_EQ(errors.size(), 1u);
    // rfind() with position 0 matches only at the start, so this checks the prefix and leaves the
    // parser's wording after it open.
    EXPECT_EQ(errors[0].rfind("sprites.json:3: ", 0), 0u) << errors[0];
}

// A pixel file is named relative to the assets folder; a path that leaves it is refused before
// anything is opened, so no system file's text can reach a message.
TEST_F(SpriteCatalogueTest, PixelPathsLeavingTheAssetsFolderAreNotOpened) {
    // An absolute path, one that climbs at once, one that goes down one folder and up two, and one
    // that ends on a folder instead of a file.
    for (const char* path :
         {"/etc/passwd", "../../../../etc/passwd", "sprites/../../secret.txt", "sprites/..", ""}) {
        SCOPED_TRACE(path);
        // Cleared for each path so that the check at the end of the loop speaks for this path
        // alone.
        opened.clear();
        auto errors = parse(("{\"x\": {\"pixels\": \"" + std::string(path) + "\"}}").c_str());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(
            errors[0].rfind("sprites.json: /x/pixels: expected the path of a pixel file inside "
                            "the assets folder",
                            0),
            0u)
            << errors[0];
        EXPECT_TRUE(opened.empty());
    }
}

TEST_F(SpriteCatalogueTest, DeepNestingIsRefusedWithTheLine) {
    // The brackets are never closed, so the depth limit has to stop the parse long before the end
    // of the text; it is then the only error.
    auto errors = parse(("{\n\"a\": " + std::string(100'000, '[')).c_str());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "sprites.json:2: arrays and objects nest deeper than 64 levels");
}

// Uses real folders through load(), because the path "sprites/link.txt" looks harmless as text and
// only following the link shows that it leads outside.
TEST(SpriteCatalogueLoad, ALinkLeadingOutOfTheAssetsFolderIsNotRead) {
    leafroad_test::AssetDir outside, assets;
    // None of the row's characters is in the palette, so reading the file would give a different
    // message, one quoting its text, and the comparison below would fail.
    outside.write("secret.txt", "palette\nk 000000\npixels\nTOP-SECRET\n");
    assets.write("sprites.json", R"({"x": {"pixels": "sprites/link.txt"}})");
    // The folder has to exist before a link can be created in it.
    std::filesystem::create_directories(assets / "sprites");
    std::filesystem::create_symlink(outside / "secret.txt", assets / "sprites/link.txt");
    SpriteCatalogue catalogue;
    auto errors = catalogue.load(assets.path());
    ASSERT_EQ(errors.size(), 1u);
    // The message gives the path as the catalogue spells it, without the link's target.
    EXPECT_EQ(errors[0], "sprites/link.txt: expected a file inside the assets folder");
    EXPECT_FALSE(catalogue.has("x"));
}

}  // namespace
