// Running the built game as a child process, as a person at a shell would, and reading back its
// exit status and what it printed.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/temp_dir.h"

namespace leafroad_test {

struct ProgramRun {
    int status = -1;  // the exit status, or -1 when the program did not exit by itself
    std::string out, err;
    // The lines of stderr that are the game's own, leaving out what system libraries print.
    std::vector<std::string> gameLines() const {
        std::vector<std::string> lines;
        std::istringstream in(err);
        for (std::string l; std::getline(in, l);)
            if (l.rfind("ALSA lib", 0) != 0 && l.rfind("error: XDG_RUNTIME_DIR", 0) != 0)
                lines.push_back(l);
        return lines;
    }
};

inline std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string slurp(const std::filesystem::path& p) {
    std::ifstream f(p);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Runs the game with `args` in an environment changed by `env`, words for env(1): the "-u NAME"
// first, then the "NAME=value". A run still going after `seconds` is asked to stop (SIGTERM,
// which closes a window as its close button does).
inline ProgramRun runGame(const std::vector<std::string>& args, const std::string& env = "",
                          int seconds = 60) {
    TempDir scratch;
    std::string cmd = "env " + env + " timeout " + std::to_string(seconds) + " " +
                      quoted(std::string(LEAFROAD_HELPER_DIR) + "/leafroad");
    for (const std::string& a : args) cmd += " " + quoted(a);
    cmd += " >" + quoted((scratch / "out").string()) + " 2>" + quoted((scratch / "err").string());
    ProgramRun run;
    const int raw = std::system(cmd.c_str());
    if (raw != -1 && WIFEXITED(raw) && WEXITSTATUS(raw) != 124) run.status = WEXITSTATUS(raw);
    run.out = slurp(scratch / "out");
    run.err = slurp(scratch / "err");
    return run;
}

}  // namespace leafroad_test
