// Following the audio sources with the mixer's music stream and channels.
#include "frontend/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/wav_file.h"
#include "engine/core/world.h"
#include "engine/util/log.h"
#include "frontend/audio_output.h"

namespace frontend {

namespace {

// Each frame compares what the sources ask for with what was last started, and touches the mixer
// only for the difference, apart from volumes, which are set again every time. One looped source
// gets the music stream and the others share channels. Effects are marked as seen during the walk,
// and entries left unmarked are dropped afterwards. Serial numbers tell whether a channel still
// plays a given effect's sound.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

AudioPlayer::AudioPlayer(const AudioOutput& output, std::filesystem::path assets, engine::Log& log)
    : open_(output.isOpen()), assets_(std::move(assets)), log_(log) {
    // Passing -1 only asks for the channel count. Serial 0 means no play yet, as real serials
    // start at 1.
    if (open_) channelPlay_.assign(static_cast<size_t>(Mix_AllocateChannels(-1)), 0);
}

AudioPlayer::~AudioPlayer() {
    if (!open_) return;
    // Playback stops here because the member destructors free the chunks and the stream after this
    // body.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
}

void AudioPlayer::follow(engine::World& world) {
    if (!open_) return;
    const engine::AudioSource* music = nullptr;
    engine::ObjectHandle musicOwner;
    for (auto& entry : effects_) entry.second.seen = false;
    world.forEachObject([&](engine::GameObject& obj) {
        if (!obj.activeInHierarchy()) return;
        obj.forEachComponent([&](engine::Component& c) {
            auto* s = dynamic_cast<engine::AudioSource*>(&c);
            if (!s || !s->enabled) return;
            // Further looped sources fall through to the effects. A source promoted to music is
            // not marked as seen, so any loop it had on a channel is halted by dropUnseen.
            if (!music && s->loop && s->playing()) {
                music = s;
                musicOwner = obj.handle();
                return;
            }
            followEffect(*s, obj.handle());
        });
    });
    followMusic(music, musicOwner);
    dropUnseen();
}

void AudioPlayer::followMusic(const engine::AudioSource* source, engine::ObjectHandle owner) {
    if (!source) {
        if (music_.source) {
            Mix_HaltMusic();
            music_ = Music{};
        }
        return;
    }
    // A changed start count restarts the music even when source and clip are the same.
    const bool same = music_.source == source && music_.owner == owner &&
                      music_.clip == source->clip && music_.starts == source->starts();
    if (!same) {
        Mix_HaltMusic();
        // Recorded before loading, so a clip that fails counts as the same next frame and is not
        // tried again. The assignment also frees the previous stream.
        music_ = Music{source, owner, source->clip, source->starts(), nullptr};
        if (!broken_.count(source->clip)) {
            music_.stream.reset(Mix_LoadMUS(pathOf(source->clip).c_str()));
            if (!music_.stream) {
                tellBroken(source->clip, Mix_GetError());
            } else {
                Mix_VolumeMusic(mixerVolume(source->volume));
                if (Mix_PlayMusic(music_.stream.get(), -1) != 0) {
                    tellBroken(source->clip, Mix_GetError());
                    music_.stream.reset();
                }
            }
        }
    }
    if (music_.stream) Mix_VolumeMusic(mixerVolume(source->volume));
}

void AudioPlayer::followEffect(const engine::AudioSource& source, engine::ObjectHandle owner) {
    auto [it, fresh] = effects_.try_emplace(&source);
    Effect& e = it->second;
    // The map is keyed by address, which a later source can reuse; the owner's handle exposes
    // that.
    if (!fresh && !(e.owner == owner)) {
        // A new source where a destroyed one lived: the old one's sound is not its own.
        e = Effect{};
    }
    e.owner = owner;
    e.seen = true;
    if (!source.playing()) {
        halt(e);
        e.starts = source.starts();
        return;
    }
    if (source.starts() != e.starts) {
        // Stored before the attempt, so a start that fails is not repeated every frame. A fresh
        // entry holds 0, so a source with any other count starts at once.
        e.starts = source.starts();
        startEffect(e, source);
    }
    if (sounding(e)) Mix_Volume(e.channel, mixerVolume(source.volume));
}

void AudioPlayer::startEffect(Effect& e, const engine::AudioSource& source) {
    Mix_Chunk* c = chunk(source.clip);
    if (!c) return;
    halt(e);
    int ch = Mix_GroupAvailable(-1);
    if (ch < 0) ch = Mix_GroupOldest(-1);  // every channel busy: the oldest sound gives way
    if (ch < 0) return;
    Mix_Volume(ch, mixerVolume(source.volume));
    if (Mix_PlayChannel(ch, c, source.loop ? -1 : 0) < 0) return;
    if (static_cast<size_t>(ch) >= channelPlay_.size()) channelPlay_.resize(ch + 1, 0);
    // The serial claims the channel. If an effect with play 7 loses channel 2 to play 8,
    // sounding() turns false for it, and halting it cannot cut off the new sound.
    channelPlay_[ch] = nextPlay_;
    e.channel = ch;
    e.play = nextPlay_++;
    e.loop = source.loop;
}

bool AudioPlayer::sounding(const Effect& e) const {
    return e.channel >= 0 && static_cast<size_t>(e.channel) < channelPlay_.size() &&
           channelPlay_[e.channel] == e.play && Mix_Playing(e.channel);
}

void AudioPlayer::halt(Effect& e) {
    if (sounding(e)) Mix_HaltChannel(e.channel);
    e.channel = -1;
}

// A loop ends with its source; a one-shot whose object went away is let ring out.
void AudioPlayer::dropUnseen() {
    for (auto it = effects_.begin(); it != effects_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        if (it->second.loop) halt(it->second);
        // The erased one-shot plays on untracked, so effectsSounding no longer counts it.
        it = effects_.erase(it);
    }
}

int AudioPlayer::effectsSounding() const {
    return static_cast<int>(std::count_if(effects_.begin(), effects_.end(), [&](const auto& entry) {
        return sounding(entry.second);
    }));
}

Mix_Chunk* AudioPlayer::chunk(const std::string& clip) {
    // The cache owns the chunk and keeps it for the player's lifetime, so channels can go on using
    // the pointer.
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second.get();
    if (broken_.count(clip)) return nullptr;
    std::unique_ptr<Mix_Chunk, MixDeleter> c(Mix_LoadWAV(pathOf(clip).c_str()));
    if (!c) {
        tellBroken(clip, Mix_GetError());
        return nullptr;
    }
    return chunks_.emplace(clip, std::move(c)).first->second.get();
}

std::string AudioPlayer::pathOf(const std::string& clip) const {
    return (assets_ / engine::clipFile(clip)).string();
}

void AudioPlayer::tellBroken(const std::string& clip, const char* error) {
    // insert reports true only for a new name, and music and effects share the set.
    if (broken_.insert(clip).second)
        log_.line("audio clip " + pathOf(clip) + " cannot be played: " + error);
}

}  // namespace frontend
