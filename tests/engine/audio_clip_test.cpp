// Sound clips on disk: the shipped music and effects are small playable WAV files, a written
// file reads back, each way a header can be broken is named, and the data check finds the
// clips that audio sources name but cannot be played.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_check.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/wav_file.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/json/data_error.h"
#include "tests/helpers/asset_dir.h"

namespace leafroad_test {
namespace {

// Checks WAV clips at three levels: the shipped files against limits on format, length and size,
// the parser against a small file built in memory, and checkAudioClips against the audio sources
// of a world. The parser tests damage the bytes of one good file and expect a DataError that names
// the fault and the source. The world tests write clips to a temporary asset folder, add sources
// that name them and search the joined messages.
constexpr uintmax_t kMaxClipBytes = 1536 * 1024;

struct ShippedClip {
    const char* clip;
    double minSeconds, maxSeconds;
};

TEST(ShippedClips, AreSmallSixteenBitWavFiles) {
    // Reads the assets of the source tree, not a temporary folder, so replacing a shipped clip can
    // fail this test.
    engine::Resources shipped(LEAFROAD_SOURCE_ASSETS);
    for (ShippedClip c : {ShippedClip{"audio/run_theme", 4, 30}, ShippedClip{"audio/hit", 0.05, 1},
                          ShippedClip{"audio/coin", 0.05, 1}}) {
        SCOPED_TRACE(c.clip);
        engine::WavFormat f = engine::readClip(shipped, c.clip);
        EXPECT_EQ(f.bitsPerSample, 16);
        // Only these two pairings pass; mono at 44100, for example, does not.
        EXPECT_TRUE((f.channels == 1 && f.sampleRate == 22050) ||
                    (f.channels == 2 && f.sampleRate == 44100));
        EXPECT_GE(f.seconds(), c.minSeconds);
        EXPECT_LE(f.seconds(), c.maxSeconds);
        // The size can bind before the length does: 16-bit stereo at 44100 takes 176400 bytes a
        // second, so such a clip reaches the limit after about 8.9 seconds.
        EXPECT_LT(std::filesystem::file_size(shipped.root() / engine::clipFile(c.clip)),
                  kMaxClipBytes);
    }
}

std::string stereoClip() {
    // Six interleaved samples make three stereo frames, or 12 bytes of data, and include both ends
    // of the 16-bit range.
    std::vector<int16_t> samples = {0, 1, -1, 32767, -32768, 5};
    return engine::wavBytes(2, 44100, samples);
}

TEST(WavFile, AWrittenFileReadsBack) {
    engine::WavFormat f = engine::parseWav(stereoClip(), "clip.wav");
    EXPECT_EQ(f.channels, 2);
    EXPECT_EQ(f.sampleRate, 44100u);
    EXPECT_EQ(f.bitsPerSample, 16);
    EXPECT_EQ(f.frames, 3u);
}

TEST(WavFile, SkipsChunksItDoesNotKnowAndTheirPadding) {
    std::string bytes = stereoClip();
    // Offset 12 is just past the RIFF header, ahead of the fmt chunk. The explicit length keeps
    // the zero bytes in the string. A reader that missed the pad byte would look for the next
    // chunk one byte too early.
    bytes.insert(12, std::string("LIST\x03\0\0\0abc\0", 12));  // odd length: one pad byte
    EXPECT_EQ(engine::parseWav(bytes, "clip.wav").frames, 3u);
}

struct Broken {
    const char* what;
    size_t at;  // where to write `patch` into a good file
    std::string patch;
    size_t keep;          // bytes kept of the result; 0 keeps all
    const char* message;  // part of the error
};

TEST(WavFile, NamesWhatIsWrongWithABrokenHeader) {
    const std::string good = stereoClip();
    // The offsets fit the layout wavBytes writes: fmt chunk at 12, data chunk at 36. Two channels
    // of 2 bytes need blocks of 4, so 3 contradicts the other fields. "cut short" drops 2 of the
    // 12 data bytes, and "header only" ends right before the first chunk.
    const Broken cases[] = {
        {"not RIFF", 0, "RIFX", 0, "not a WAV file"},
        {"compressed", 20, std::string("\x02\0", 2), 0, "sample format 2 is compressed"},
        {"zero channels", 22, std::string("\0\0", 2), 0, "the fmt chunk is inconsistent"},
        {"block size", 32, std::string("\x03\0", 2), 0, "blocks of 3 bytes"},
        {"cut short", 0, "", good.size() - 2, "the file is cut short"},
        {"no data", 36, "junk", 0, "no data chunk"},
        {"data first", 12, "data", 0, "the data chunk comes before the fmt chunk"},
        {"header only", 0, "", 12, "no fmt chunk"},
    };
    for (const Broken& c : cases) {
        std::string bytes = good;
        // Overwrites as many bytes as the patch holds, so later offsets do not shift; an empty
        // patch changes nothing.
        bytes.replace(c.at, c.patch.size(), c.patch);
        if (c.keep) bytes.resize(c.keep);
        try {
            engine::parseWav(bytes, "audio/x.wav");
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const engine::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.what << ": " << e.what();
            EXPECT_EQ(e.source(), "audio/x.wav") << c.what;
        }
    }
}

class AudioCheck : public ::testing::Test {
protected:
    // Clips are looked up under the temporary folder, so a test has only the files it writes.
    AudioCheck() { world.resources().setRoot(assets.path()); }

    void source(const char* object, const std::string& clip, engine::GameObject* parent = nullptr) {
        world.create(object, parent).add<engine::AudioSource>().clip = clip;
    }

    std::string joined() {
        std::string all;
        // One message per line, and an empty string when there is nothing to report.
        for (const std::string& e : engine::checkAudioClips(world, "scene s")) all += e + "\n";
        return all;
    }

    AssetDir assets;
    engine::World world;
};

TEST_F(AudioCheck, PassesPlayableClips) {
    assets.write("audio/good.wav", stereoClip());
    source("music", "audio/good");
    // Two sources may share a clip.
    source("again", "audio/good");
    EXPECT_EQ(joined(), "");
}

TEST_F(AudioCheck, NamesTheObjectAndTheClipOfEachUnplayableSource) {
    assets.write("audio/bad.wav", "not a sound");
    engine::GameObject& canvas = world.create("Canvas");
    source("music", "audio/missing", &canvas);
    source("hit", "audio/bad");
    // The same bad clip as on "hit", so only the first object is named.
    source("hit2", "audio/bad");  // told once
    source("mute", "");
    const std::string all = joined();
    EXPECT_NE(all.find("scene s: Canvas/music: AudioSource clip \"audio/missing\": "
                       "audio/missing.wav: cannot open file"),
              std::string::npos)
        << all;
    // The colon after "hit" keeps this from matching a message about "hit2".
    EXPECT_NE(all.find("scene s: hit: AudioSource clip \"audio/bad\": audio/bad.wav: not a WAV"),
              std::string::npos)
        << all;
    EXPECT_EQ(all.find("hit2"), std::string::npos) << all;
    EXPECT_NE(all.find("scene s: mute: AudioSource clip \"\" is empty"), std::string::npos) << all;
}

}  // namespace
}  // namespace leafroad_test
