// Reading WAV headers chunk by chunk and writing plain 16-bit PCM files.
#include "engine/audio/wav_file.h"

#include "engine/core/resources.h"
#include "engine/json/data_error.h"

namespace engine {

namespace {

constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kExtensible = 0xFFFE;
constexpr size_t kChunkHeader = 8;

// Goes from the last byte down to the first, so the bytes 22 56 (hex) give 0x5622, which is 22050.
// The cast to unsigned char keeps bytes above 0x7F from being sign-extended into the result. The
// caller makes sure that at + bytes lies inside the view.
uint32_t le(std::string_view b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

void putLe(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
}

}  // namespace

std::string clipFile(std::string_view clip) {
    return std::string(clip) + ".wav";
}

WavFormat parseWav(std::string_view bytes, const std::string& source) {
    auto fail = [&](std::string detail) { return DataError(source, "", std::move(detail)); };
    // The size test comes first so that both tags can be compared in full; the four bytes between
    // them, the RIFF size, are not looked at.
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        throw fail("not a WAV file (no RIFF/WAVE header); save the clip as a PCM .wav file");
    WavFormat f;
    bool haveFormat = false;
    uint16_t blockAlign = 0;
    // The condition guarantees a whole chunk header to read, and with it that body never passes
    // the end, so left cannot wrap below zero. Fewer than 8 stray bytes at the end just finish the
    // loop.
    for (size_t at = 12; at + kChunkHeader <= bytes.size();) {
        std::string_view id = bytes.substr(at, 4);
        uint32_t size = le(bytes, at + 4, 4);
        size_t body = at + kChunkHeader;
        size_t left = bytes.size() - body;
        if (id == "fmt ") {
            // Both limits matter: size is what the chunk claims, left is what the file really
            // holds, and the reads below reach up to body + 15.
            if (size < 16 || left < 16) throw fail("the fmt chunk is shorter than 16 bytes");
            uint16_t tag = static_cast<uint16_t>(le(bytes, body, 2));
            f.channels = static_cast<uint16_t>(le(bytes, body + 2, 2));
            f.sampleRate = le(bytes, body + 4, 4);
            blockAlign = static_cast<uint16_t>(le(bytes, body + 12, 2));
            f.bitsPerSample = static_cast<uint16_t>(le(bytes, body + 14, 2));
            if (tag != kPcm && tag != kFloat && tag != kExtensible)
                throw fail("sample format " + std::to_string(tag) +
                           " is compressed; save the clip as 16-bit PCM");
            // Bits are rounded up to whole bytes per sample: 16-bit stereo needs blocks of 2 * 2 =
            // 4, and a 12-bit sample also takes 2 bytes. Refusing a zero blockAlign here is what
            // makes the division in the data branch valid.
            if (f.channels == 0 || f.sampleRate == 0 || blockAlign == 0 || f.bitsPerSample == 0 ||
                blockAlign != f.channels * ((f.bitsPerSample + 7) / 8))
                throw fail("the fmt chunk is inconsistent (" + std::to_string(f.channels) +
                           " channels, " + std::to_string(f.sampleRate) + " Hz, " +
                           std::to_string(f.bitsPerSample) + " bits, blocks of " +
                           std::to_string(blockAlign) + " bytes)");
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) throw fail("the data chunk comes before the fmt chunk");
            if (size > left)
                throw fail("the data chunk says " + std::to_string(size) +
                           " bytes but the file holds only " + std::to_string(left) +
                           "; the file is cut short");
            // A partial block at the end is dropped: 10 bytes in blocks of 4 count as 2 frames.
            f.frames = size / blockAlign;
            return f;
        }
        // A chunk of 5 bytes is stepped over as 6. Unknown chunks are skipped this way too,
        // whatever they hold.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    throw fail(haveFormat ? "no data chunk" : "no fmt chunk");
}

// The file name with its extension is also the error source, so a message names the file that was
// looked for.
WavFormat readClip(const Resources& resources, std::string_view clip) {
    std::string file = clipFile(clip);
    return parseWav(resources.readText(file), file);
}

std::string wavBytes(uint16_t channels, uint32_t sampleRate, std::span<const int16_t> samples) {
    constexpr uint16_t kBits = 16;
    // The size fields are 32 bits wide, so the samples must stay below 4 GiB. Two bytes per sample
    // keep the size even, which is why no pad byte is written at the end.
    const uint32_t dataSize = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    const uint16_t blockAlign = static_cast<uint16_t>(channels * kBits / 8);
    std::string out = "RIFF";
    // The RIFF size counts what follows its own field: 4 bytes of "WAVE", 24 of the fmt chunk and
    // 8 of the data chunk's header make 36, plus the samples.
    putLe(out, 36 + dataSize, 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, kPcm, 2);
    putLe(out, channels, 2);
    putLe(out, sampleRate, 4);
    putLe(out, sampleRate * blockAlign, 4);
    putLe(out, blockAlign, 2);
    putLe(out, kBits, 2);
    out += "data";
    putLe(out, dataSize, 4);
    out.reserve(out.size() + dataSize);
    for (int16_t s : samples) putLe(out, static_cast<uint16_t>(s), 2);
    return out;
}

}  // namespace engine
