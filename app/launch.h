// From the command line to a running game: the checks, the services, the scene and the front end.
#pragma once

namespace app {

// Returns the process's exit code: 0 when all went well, 1 when the game could not start or the
// data check found errors, CLI11's code for a usage error.
int launch(int argc, char** argv);

}  // namespace app
