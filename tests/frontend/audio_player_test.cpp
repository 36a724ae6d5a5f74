// The front end's sound on SDL's dummy device: the music streams for a playing looped source and
// follows its volume (also as the volume slider sets it), effects start, loop and stop with their
// sources, and a missing device or clip leaves the game silent but running.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <SDL2/SDL_mixer.h>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/wav_file.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/elements.h"
#include "frontend/audio.h"
#include "frontend/audio_output.h"
#include "game/ui/musiccontrol.h"
#include "tests/helpers/asset_dir.h"

namespace leafroad_test {
namespace {

// Ten seconds of silence: long enough that no effect ends while a test looks at it.
std::string longSilence() {
    return engine::wavBytes(1, 22050, std::vector<int16_t>(22050 * 10, 0));
}

// The sound objects are optional members so that the constructor body can set the driver and write
// the clips before the device opens, and the destructor can choose the order of release.
class FrontEndAudio : public ::testing::Test {
protected:
    FrontEndAudio() {
        // The last argument 0 leaves a driver already chosen in the environment in place.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        world.log().setCapture(true);
        // Sources name their clips without the ending, so "audio/blip" is played from this
        // folder's audio/blip.wav.
        assets.write("audio/run_theme.wav", longSilence());
        assets.write("audio/blip.wav", longSilence());
        // The player is built on the output, so the output has to come first.
        output.emplace(world.log());
        player.emplace(*output, assets.path(), world.log());
    }
    ~FrontEndAudio() override {
        player.reset();  // its sounds go before the device
        output.reset();
    }

    engine::AudioSource& source(const char* name, const char* clip, bool loop) {
        // The source is only set up here. Nothing sounds until the test calls play and then lets
        // the player follow the world.
        auto& s = world.create(name).add<engine::AudioSource>();
        s.clip = clip;
        s.loop = loop;
        return s;
    }

    // The channel a single sounding effect plays on, or -1.
    static int soundingChannel() {
        // Passing -1 asks for the number of channels without changing it.
        for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
            if (Mix_Playing(ch)) return ch;
        return -1;
    }

    AssetDir assets;
    engine::World world;
    std::optional<frontend::AudioOutput> output;
    std::optional<frontend::AudioPlayer> player;
};

TEST_F(FrontEndAudio, OpensTheDummyDevice) {
    EXPECT_TRUE(output->isOpen());
}

TEST_F(FrontEndAudio, StreamsThePlayingLoopedSourceAtItsVolume) {
    engine::AudioSource& music = source("music", "audio/run_theme", true);
    music.volume = 0.8f;
    player->follow(world);
    EXPECT_FALSE(Mix_PlayingMusic()) << "not started yet";
    // Calling play only marks the source as playing; the mixer hears of it at the next follow.
    music.play();
    // The mixer's scale runs from 0 to 128. 0.8 gives 102.4 and so 102, and 0.35 gives 44.8 and so
    // 45, which shows rounding rather than cutting off. Values outside 0 to 1 are clamped, and at
    // volume 0 the stream goes on playing silently.
    for (auto [volume, mixer] :
         {std::pair{0.8f, 102}, {0.35f, 45}, {0.0f, 0}, {1.0f, 128}, {1.5f, 128}, {-0.2f, 0}}) {
        music.volume = volume;
        player->follow(world);
        EXPECT_TRUE(Mix_PlayingMusic());
        EXPECT_EQ(player->musicClip(), "audio/run_theme");
        EXPECT_EQ(Mix_VolumeMusic(-1), mixer) << volume;
    }
    music.stop();
    player->follow(world);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(player->musicClip(), "");
}

TEST_F(FrontEndAudio, FollowsTheVolumeSlider) {
    source("music", "audio/run_theme", true).play();
    engine::GameObject& obj = world.create("volume");
    auto& slider = obj.add<engine::UiSlider>();
    // A slider at 35 of 100 means volume 0.35, which is 45 on the mixer's scale.
    slider.maxValue = 100;
    slider.value = 35;
    obj.add<leaf::musiccontrol>().mulSlider = obj.ref<engine::UiSlider>();
    // The tick lets the control pass the slider's value on to the music before the player looks at
    // it.
    world.tick();
    player->follow(world);
    EXPECT_EQ(Mix_VolumeMusic(-1), 45);
}

TEST_F(FrontEndAudio, TheMusicEndsWithItsObject) {
    engine::AudioSource& music = source("music", "audio/run_theme", true);
    music.play();
    player->follow(world);
    ASSERT_TRUE(Mix_PlayingMusic());
    music.gameObject().setActive(false);
    player->follow(world);
    EXPECT_FALSE(Mix_PlayingMusic()) << "hidden";
    // Showing the object again is enough to bring the music back; no second play call is made.
    music.gameObject().setActive(true);
    player->follow(world);
    ASSERT_TRUE(Mix_PlayingMusic()) << "shown again";
    world.destroy(music.gameObject());
    // After this tick the object is gone, so the music reference must not be used below.
    world.tick();
    player->follow(world);
    EXPECT_FALSE(Mix_PlayingMusic()) << "destroyed";
}

TEST_F(FrontEndAudio, EffectsPlayOnChannelsAtTheirVolume) {
    source("music", "audio/run_theme", true).play();
    engine::AudioSource& blip = source("blip", "audio/blip", false);
    blip.volume = 0.5f;
    player->follow(world);
    EXPECT_EQ(player->effectsSounding(), 0) << "not started yet";
    blip.play();
    player->follow(world);
    ASSERT_EQ(player->effectsSounding(), 1);
    // Music has a stream of its own outside the channels, so the one channel found here must be
    // the effect's.
    const int ch = soundingChannel();
    ASSERT_GE(ch, 0);
    EXPECT_EQ(Mix_Volume(ch, -1), 64);
    // A volume change reaches an effect that is already sounding: 0.5 was 64 of 128, and 0.25
    // becomes 32 on the same channel.
    blip.volume = 0.25f;
    player->follow(world);
    EXPECT_EQ(Mix_Volume(ch, -1), 32);
    EXPECT_TRUE(Mix_PlayingMusic()) << "the music plays on beside it";
    blip.stop();
    player->follow(world);
    EXPECT_EQ(player->effectsSounding(), 0);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// Counts the sounds the mixer ended, a halt included; a restart ends the old sound before the new
// one begins, where doing nothing would leave the first sound running on.
std::atomic<int> soundsEnded{0};
void countEnded(int) {
    ++soundsEnded;
}

TEST_F(FrontEndAudio, EachPlayIsANewStart) {
    soundsEnded = 0;
    Mix_ChannelFinished(countEnded);
    engine::AudioSource& blip = source("blip", "audio/blip", false);
    blip.play();
    player->follow(world);
    player->follow(world);
    EXPECT_EQ(Mix_Playing(-1), 1) << "one start, one sound";
    EXPECT_EQ(soundsEnded, 0) << "following again does not restart it";
    blip.play();
    player->follow(world);
    EXPECT_EQ(soundsEnded, 1) << "a restart ends the first sound";
    EXPECT_EQ(Mix_Playing(-1), 1) << "and replaces it";
    Mix_ChannelFinished(nullptr);
}

// A second loop goes to a channel, since there is only one music stream; when its object goes
// it stops, while a one-shot whose object goes rings out.
TEST_F(FrontEndAudio, ALoopStopsWithItsObjectAndAOneShotRingsOut) {
    source("music", "audio/run_theme", true).play();
    engine::AudioSource& hum = source("hum", "audio/blip", true);
    engine::AudioSource& blip = source("blip", "audio/blip", false);
    hum.play();
    blip.play();
    player->follow(world);
    ASSERT_EQ(Mix_Playing(-1), 2);
    world.destroy(hum.gameObject());
    world.destroy(blip.gameObject());
    world.tick();
    player->follow(world);
    // The sound left over is the one-shot's. It still occupies a channel, but the player's own
    // count covers only sounds whose source is still in the world, so that reads 0.
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(player->effectsSounding(), 0) << "nothing of the world is sounding any more";
}

TEST_F(FrontEndAudio, AMissingClipIsToldOnceAndPlaysNothing) {
    source("music", "audio/nothing", true).play();
    source("blip", "audio/nothing2", false).play();
    // Three rounds would give six messages if each failed attempt were logged. Two are expected,
    // one for each missing clip.
    for (int i = 0; i < 3; ++i) player->follow(world);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_Playing(-1), 0);
    int told = 0;
    for (const std::string& line : world.log().captured())
        if (line.find("cannot be played") != std::string::npos) ++told;
    EXPECT_EQ(told, 2);
}

TEST(AudioWithoutDevice, IsSilentAndQuiet) {
    const char* saved = getenv("SDL_AUDIODRIVER");
    // The value is copied because the pointer from getenv may no longer hold it after setenv. The
    // environment belongs to the whole process, so the old driver is put back at the end for later
    // tests.
    std::string before = saved ? saved : "";
    // Here the last argument 1 overrides any driver already set, so that opening the device must
    // fail.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::World world;
    world.log().setCapture(true);
    {
        // The inner block ends the player, then the output, before the driver setting is restored.
        frontend::AudioOutput output(world.log());
        frontend::AudioPlayer player(output, LEAFROAD_SOURCE_ASSETS, world.log());
        auto& music = world.create("music").add<engine::AudioSource>();
        music.clip = "audio/run_theme";
        music.loop = true;
        music.play();
        player.follow(world);
        EXPECT_FALSE(output.isOpen());
        EXPECT_EQ(player.musicClip(), "");
    }
    EXPECT_TRUE(world.log().contains("audio off: "));
    if (saved)
        setenv("SDL_AUDIODRIVER", before.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace leafroad_test
