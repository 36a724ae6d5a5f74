// The system clipboard, for the desktop share sheet.
#pragma once

#include <string>

namespace frontend {

// Puts `text` on the clipboard when a window front end has video running; otherwise (headless,
// screenshots) there is no clipboard and nothing happens.
void copyToClipboard(const std::string& text);

}  // namespace frontend
