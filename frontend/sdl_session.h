// SDL and its font library, initialised for as long as a session object lives.
#pragma once

#include <cstdint>

namespace frontend {

class SdlSession {
public:
    // `subsystems` are SDL_INIT_* flags (0 for offscreen drawing only). Throws FrontendError.
    explicit SdlSession(uint32_t subsystems);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

private:
    uint32_t subsystems_;
};

}  // namespace frontend
