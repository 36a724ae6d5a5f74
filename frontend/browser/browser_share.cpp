// The Web Share API and the clipboard, through the page's JavaScript.
#include "frontend/browser/browser_share.h"

#include <emscripten.h>

namespace frontend {

namespace {

// clang-format off
EM_JS(int, pageCanShare, (), { return typeof navigator.share === "function" ? 1 : 0; });

EM_JS(void, pageShare, (const char* text), {
    const url = UTF8ToString(text);
    // A sheet the player closes rejects; nothing is to be done then.
    navigator.share({title : document.title, url : url}).catch(function(){});
});

EM_JS(void, pageCopy, (const char* text), {
    const value = UTF8ToString(text);
    if (navigator.clipboard && navigator.clipboard.writeText)
        navigator.clipboard.writeText(value).catch(function(){});
});

// clang-format on

}  // namespace

BrowserShare::BrowserShare(engine::World& world)
    : copy_(world, [](const std::string& text) { pageCopy(text.c_str()); }) {}

void BrowserShare::share(const std::string& text) {
    if (pageCanShare())
        pageShare(text.c_str());
    else
        copy_.share(text);
}

}  // namespace frontend
