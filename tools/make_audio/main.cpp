// make_audio: writes the game's music and effects as WAV files. Run it after changing a note:
//   make_audio [folder]   (the folder defaults to the source tree's assets/audio)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/wav_file.h"
#include "tools/make_audio/sounds.h"

namespace {

constexpr double kPeak = 0.7;  // of full scale: room left for effects over the music

bool write(const std::filesystem::path& file, const make_audio::Track& track) {
    std::string bytes = engine::wavBytes(1, track.sampleRate(), track.pcm(kPeak));
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "make_audio: cannot write %s\n", file.c_str());
        return false;
    }
    std::printf("%s: %zu bytes\n", file.c_str(), bytes.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path dir = argc > 1 ? std::filesystem::path(argv[1])
                                         : std::filesystem::path(LEAFROAD_SOURCE_ASSETS) / "audio";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "make_audio: cannot make the folder %s: %s\n", dir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    bool ok = write(dir / "run_theme.wav", make_audio::runTheme());
    ok = write(dir / "hit.wav", make_audio::hitSound()) && ok;
    ok = write(dir / "coin.wav", make_audio::coinSound()) && ok;
    return ok ? 0 : 1;
}
