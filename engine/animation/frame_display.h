// What an animator shows its current frame on: a component of the animator's object that
// displays a sprite by name, such as the sprite renderer.
#pragma once

#include <string>

namespace engine {

// The animator of the same object looks for one once, at its first frame, and hands it the
// current frame's sprite name every frame after.
class FrameDisplay {
public:
    virtual void showFrame(const std::string& sprite) = 0;

protected:
    ~FrameDisplay() = default;
};

}  // namespace engine
