// Number and string output of the JSON writer.
#include "engine/json/writer.h"

#include <cmath>
#include <cstdint>

#include "engine/json/data_error.h"
#include "engine/util/bit_cast.h"
#include "engine/util/number_text.h"

namespace engine::json::detail {

namespace {

// Names the reader parses back; JSON itself has no spelling for them.
bool writeSpecial(TextWriter& w, double v) {
    std::string_view text;
    if (std::isnan(v))
        text = "NaN";
    else if (std::isinf(v))
        text = v > 0 ? "Infinity" : "-Infinity";
    else if (v == 0 && std::signbit(v))
        text = "-0.0";  // "-0" would read back as the integer 0 and lose the sign
    else
        return false;
    w.raw(text);
    return true;
}

template <class F>
void writeShortest(TextWriter& w, F v) {
    char buf[kShortestTextMax];
    const char* end = engine::writeShortest(buf, v);
    w.raw(std::string_view(buf, static_cast<size_t>(end - buf)));
}

}  // namespace

void writeDouble(TextWriter& w, double v) {
    if (!writeSpecial(w, v)) writeShortest(w, v);
}

void writeFloat(TextWriter& w, float v) {
    if (writeSpecial(w, v)) return;
    // The reader turns the text into the nearest double and then into a float. For a handful of
    // floats the shortest float digits sit so close to a rounding midpoint that this double
    // rounding picks the neighbour; those are written as the exact double instead.
    char buf[kShortestTextMax];
    const char* end = engine::writeShortest(buf, v);
    double back = 0;
    readDecimal(buf, end, back);
    if (bit_cast<uint32_t>(static_cast<float>(back)) == bit_cast<uint32_t>(v))
        w.raw(std::string_view(buf, static_cast<size_t>(end - buf)));
    else
        writeShortest(w, static_cast<double>(v));
}

void writeString(TextWriter& w, std::string_view v) {
    if (!w.string(v)) throw DataError("JSON writer", "", "text is not valid UTF-8");
}

}  // namespace engine::json::detail
