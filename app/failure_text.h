// The one line that tells why the game stops, for the terminal and for the page.
#pragma once

#include <string>

namespace app {

// For the exception being handled: call it only inside a catch block.
std::string whyItStopped();

}  // namespace app
