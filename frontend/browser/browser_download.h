// A file the player asked for, given to the browser as a download: what the desktop keeps next
// to its data folder, the page saves where the browser keeps downloads.
#pragma once

#include <string>

namespace frontend {

// Hands `bytes` to the page as a download named `name`; returns the words that say so.
std::string downloadFile(const std::string& name, const std::string& bytes);

}  // namespace frontend
