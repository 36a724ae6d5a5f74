// The sound device through SDL2_mixer, opened when the machine has one. The game runs the same
// without it: a missing or busy device is a log line, not an error.
#pragma once

namespace engine {
class Log;
}

namespace frontend {

class AudioOutput {
public:
    explicit AudioOutput(engine::Log& log);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool isOpen() const { return open_; }

private:
    bool subsystem_ = false;
    bool open_ = false;
};

}  // namespace frontend
