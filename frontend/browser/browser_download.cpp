// The download, through the page's JavaScript: a Blob of the bytes and an anchor that names it.
#include "frontend/browser/browser_download.h"

#include <emscripten.h>

namespace frontend {

namespace {

// clang-format off
EM_JS(void, pageDownload, (const char* name, const char* bytes, int size), {
    const blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {type : "application/octet-stream"});
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    link.style.display = "none";
    document.body.appendChild(link);
    link.click();
    link.remove();
    // The browser has taken the bytes once the click is handled; the address is let go later,
    // since some browsers read it after the click returns.
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
});
// clang-format on

}  // namespace

std::string downloadFile(const std::string& name, const std::string& bytes) {
    pageDownload(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
    return "已下载 " + name;
}

}  // namespace frontend
