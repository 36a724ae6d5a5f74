// Reading sprites.json and the pixel-art files it names.
#include "engine/render/sprite_catalogue.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>

#include "engine/json/data_error.h"
#include "engine/json/document.h"
#include "engine/util/file_text.h"

namespace engine {

namespace {

// Turns the JSON catalogue and its palette-based pixel files into the SpriteDef entries kept in
// sprites_. The load method builds a reader confined to the assets root and hands it to parse,
// which takes the members one at a time; readEntry checks a member, fetches its pixel file through
// the reader and has PixelParser decode the text. Problems in an entry travel up as DataError and
// become message strings in parse, so one bad entry does not stop the others.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Both lengths end as 0xRRGGBBAA: "ff8000" gets an opaque alpha and becomes 0xFF8000FF, while
// "ff800080" is kept as 0xFF800080. An empty string has neither length and gives nullopt.
std::optional<uint32_t> parseHexColour(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    uint32_t v = 0;
    for (char c : hex) {
        int d = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
        if (d < 0) return std::nullopt;
        v = v * 16 + static_cast<uint32_t>(d);
    }
    return hex.size() == 6 ? (v << 8) | 0xFF : v;
}

// Splits into lines, each with its 1-based number, dropping a UTF-8 byte order mark.
std::vector<std::string_view> lines(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<std::string_view> out;
    // A final newline adds no empty last line: after "a\n" the remainder is empty and the loop
    // stops with one entry. The entries are views, so the text must outlive them.
    while (!text.empty()) {
        size_t nl = text.find('\n');
        out.push_back(text.substr(0, nl));
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    return out;
}

// Good for one text only: run moves art_ out and the palette is not reset. line_ must follow the
// line being read, because fail puts it into the message.
class PixelParser {
public:
    explicit PixelParser(std::string_view source) : source_(source) {}

    PixelArt run(std::string_view text) {
        auto ls = lines(text);
        enum class Part { Start, Palette, Rows } part = Part::Start;
        size_t n = 0;
        for (; n < ls.size(); ++n) {
            line_ = n + 1;
            std::string_view raw = ls[n];
            if (raw.size() && raw.back() == '\r') raw.remove_suffix(1);
            std::string_view l = trim(raw);
            // This holds in the palette and the rows too, so '#' cannot be a palette character and
            // a row cannot begin with it.
            bool skip = l.empty() || l.front() == '#';
            if (part == Part::Start) {
                if (skip) continue;
                if (l != "palette") fail("expected 'palette' before anything but comments");
                part = Part::Palette;
            } else if (part == Part::Palette) {
                if (skip) continue;
                if (l == "pixels")
                    part = Part::Rows;
                else
                    paletteEntry(l);
            } else {
                // Blank lines before the first row are passed over; the first one after a row ends
                // the picture, and n stays on it for the loop below.
                if (l.empty() && art_.height > 0) break;
                if (skip) continue;
                row(l);
            }
        }
        // Only blank lines and comments may follow the rows.
        for (; n < ls.size(); ++n) {
            line_ = n + 1;
            std::string_view l = trim(ls[n]);
            if (!l.empty() && l.front() != '#')
                fail("expected the end of the file after a blank line");
        }
        // A missing section is reported at the last line of the text.
        line_ = ls.size();
        if (part != Part::Rows) fail("expected 'pixels' and rows of pixels, found the end");
        if (art_.height == 0) fail("expected rows of pixels after 'pixels'");
        return std::move(art_);
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw DataError(std::string(source_) + ":" + std::to_string(line_), "", what);
    }

    void paletteEntry(std::string_view l) {
        // Blank lines were skipped by run, so there is a first character to take. The colour may
        // carry a leading '#', as parseHexColour drops it.
        std::string_view hex = l.size() > 2 ? trim(l.substr(1)) : std::string_view();
        char c = l.front();
        auto colour = parseHexColour(hex);
        if (l.size() < 3 || (l[1] != ' ' && l[1] != '\t') || !colour)
            fail("expected a palette entry 'c RRGGBB' or 'c RRGGBBAA', or 'pixels'");
        if (c == '.') fail("'.' is transparent and cannot be given a colour");
        // Where char is signed, a byte above 127 would otherwise be a negative index.
        unsigned char k = static_cast<unsigned char>(c);
        if (definedOn_[k])
            fail(std::string("palette character '") + c + "' is defined twice (first on line " +
                 std::to_string(definedOn_[k]) + ")");
        definedOn_[k] = line_;
        palette_[k] = *colour;
    }

    // The first row fixes the width and later rows must match it, so rgba ends up with width *
    // height entries, which PixelArt::at relies on for its indexing.
    void row(std::string_view l) {
        int w = static_cast<int>(l.size());
        if (art_.height == 0) art_.width = w;
        if (w != art_.width)
            fail("expected a row of " + std::to_string(art_.width) + " characters, found " +
                 std::to_string(w));
        for (int x = 0; x < w; ++x) {
            unsigned char k = static_cast<unsigned char>(l[x]);
            if (k == '.') {
                art_.rgba.push_back(0);
                continue;
            }
            if (!definedOn_[k])
                fail(std::string("character '") + l[x] + "' at column " + std::to_string(x + 1) +
                     " is not in the palette");
            art_.rgba.push_back(palette_[k]);
        }
        ++art_.height;
    }

    std::string_view source_;
    size_t line_ = 0;
    // The line that defined each character; 0 means undefined, which works because lines count
    // from 1.
    size_t definedOn_[256] = {};
    uint32_t palette_[256] = {};
    PixelArt art_;
};

// One entry of sprites.json; throws DataError naming the member that is wrong.
SpriteDef readEntry(const std::string& name, const rapidjson::Value& v, std::string_view source,
                    const SpriteCatalogue::FileReader& read) {
    std::string where = "/" + name;
    // Builds the exception and leaves the throw to the caller. Member "border" of "frame" is
    // reported as /frame/border, an empty member as /frame.
    auto fail = [&](std::string_view member, const std::string& what) -> DataError {
        return DataError(std::string(source),
                         where + (member.empty() ? "" : "/") + std::string(member), what);
    };
    // Must come first, since RapidJSON's member functions require an object.
    if (!v.IsObject()) throw fail("", "expected an object with \"pixels\"");
    if (!v.HasMember("pixels")) throw fail("", "expected \"pixels\", the path of a pixel file");
    SpriteDef d;
    // A misspelt option is reported here instead of being silently ignored.
    for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it) {
        std::string_view m(it->name.GetString(), it->name.GetStringLength());
        if (m != "pixels" && m != "flipX" && m != "rotate" && m != "border")
            throw fail(m, "unknown member; expected pixels, flipX, rotate or border");
    }
    if (auto it = v.FindMember("flipX"); it != v.MemberEnd()) {
        if (!it->value.IsBool()) throw fail("flipX", "expected true or false");
        d.flipX = it->value.GetBool();
    }
    if (auto it = v.FindMember("rotate"); it != v.MemberEnd()) {
        if (!it->value.IsNumber()) throw fail("rotate", "expected a number of degrees");
        d.rotate = static_cast<float>(it->value.GetDouble());
    }
    const auto& p = v["pixels"];
    if (!p.IsString() || !isPlainRelativePath(std::string_view(p.GetString(), p.GetStringLength())))
        throw fail("pixels",
                   "expected the path of a pixel file inside the assets folder, such as "
                   "\"sprites/road.txt\"");
    d.file.assign(p.GetString(), p.GetStringLength());
    // Has to precede the border check, which needs the size. A DataError from here names the pixel
    // file, not the catalogue.
    d.pixels = parsePixelArt(read(d.file), d.file);
    d.width = d.pixels.width;
    d.height = d.pixels.height;
    if (auto it = v.FindMember("border"); it != v.MemberEnd()) {
        const auto& b = it->value;
        // Measured against the shorter side: on a 24 by 7 sprite, 3 passes (6 < 7) and 4 fails
        // (8).
        if (!b.IsInt() || b.GetInt() < 0 || 2 * b.GetInt() >= std::min(d.width, d.height))
            throw fail("border", "expected a whole number of pixels, less than half the sprite");
        d.border = b.GetInt();
    }
    return d;
}

}  // namespace

PixelArt parsePixelArt(std::string_view text, std::string_view source) {
    return PixelParser(source).run(text);
}

std::vector<std::string> SpriteCatalogue::load(const std::filesystem::path& root) {
    FileReader read = [&](std::string_view file) {
        // A link inside the folder may still point out of it.
        if (!resolvesInside(root, file))
            throw DataError(std::string(file), "", "expected a file inside the assets folder");
        // Converted because the handlers in load and parse catch DataError only.
        try {
            return readFileText(root / file);
        } catch (const FileReadError& e) {
            throw DataError(std::string(file), "", e.what());
        }
    };
    try {
        return parse(read("sprites.json"), "sprites.json", read);
    } catch (const DataError& e) {
        // Reached when sprites.json itself cannot be read; that message is then the whole result.
        return {e.what()};
    }
}

// Adds to sprites_ without clearing it, so a second call replaces entries of the same name and
// keeps the rest.
std::vector<std::string> SpriteCatalogue::parse(std::string_view json, std::string_view source,
                                                const FileReader& read) {
    std::vector<std::string> errors;
    rapidjson::Document doc;
    if (auto failure = json::tryParseDocument(doc, json)) {
        size_t line = 1;
        for (size_t i = 0; i < failure->offset && i < json.size(); ++i) line += json[i] == '\n';
        errors.push_back(std::string(source) + ":" + std::to_string(line) + ": " + failure->reason);
        return errors;
    }
    if (!doc.IsObject()) {
        errors.push_back(std::string(source) + ": expected an object of sprite names");
        return errors;
    }
    std::set<std::string, std::less<>> seen;
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
        std::string name(it->name.GetString(), it->name.GetStringLength());
        // RapidJSON keeps repeated members, so a duplicate does arrive here. The first one counts
        // even if its entry fails, and the later one is not read.
        if (!seen.insert(name).second) {
            errors.push_back(std::string(source) + ": /" + name + ": the name is defined twice");
            continue;
        }
        try {
            sprites_.insert_or_assign(name, readEntry(name, it->value, source, read));
        } catch (const DataError& e) {
            errors.push_back(e.what());
        }
    }
    return errors;
}

// The pointer leads into the map and survives the adding of other names; parsing the same name
// again overwrites the entry it points to.
const SpriteDef* SpriteCatalogue::find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace engine
