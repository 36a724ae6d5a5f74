// The rewarded-video bridge: set up once, show an advert, and report a completed view through
// the engine message "OnReward" to the object that asked.
#pragma once

#include <string>

#include "engine/core/handle.h"

namespace engine {

class AdBridge {
public:
    virtual ~AdBridge() = default;
    virtual void init(const std::string& appId) = 0;
    // Shows an advert; when it was watched to the end the world delivers "OnReward" to `listener`.
    virtual void show(ObjectHandle listener) = 0;
};

}  // namespace engine
