// Input scripts: a small text file of timed presses that, with the run's seed, replays a run.
//
// One step a line; blank lines and lines starting with '#' are skipped; words are separated by
// spaces or tabs. A word in double quotes may hold spaces and loses its quotes, so that objects
// whose names have spaces can be named: 3 click "Canvas (1)/panel/startnewgame". A path cannot hold
// a double quote itself. A step is a time followed by a command:
//
//   TIME click PATH     press and release at the centre of the active UI object PATH, a path as
//                       World::find takes it ("Canvas/tianfu/Talentbox/skill1"). If the object is
//                       not on screen at TIME, the press waits until it is.
//   TIME clickat X Y    press and release at canvas point X, Y (540 x 960, y down), whatever is
//                       there.
//   TIME type PATH TEXT press the text field PATH, as click does, and type TEXT into it (a code
//                       into the redemption dialog: type "Canvas (1)/skinpage/redemptionbox/
//                       panel/field" LEAF1000).
//
// TIME is in seconds of steps of the world, 60 a second whatever the game speed; the pause menu
// does not stop it. With the same seed the same script plays the same run at the same game speed
// (the stored speed a run starts at, and whatever the script picks in the menu). At another
// speed the rules take the same steps, but menus, adverts and chest animations follow the
// unscaled clock, which gives each step a fifth of a frame at X5: they last five times as many
// steps, the presses that wait for them land on other steps, and the run can go otherwise. (A
// replay of a recorded run keeps the recorded run's unscaled clock, so it plays the same run at
// every speed.) TIME is counted from the first step after the script starts ("12.5") or, with a
// leading '+', from the moment the previous step was pressed ("+0.2"; two clicks 0.2 s apart make
// a double click). Absolute times may not go backwards. Steps are pressed one after another, in the
// file's order.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/layout.h"

namespace content {

struct ScriptStep {
    enum class Kind { Click, ClickAt, Type };
    int line = 0;           // in the file, for messages
    double seconds = 0;     // when, as below; a double, so that late steps of a long run are not
                            // moved to the next tick by rounding
    bool relative = false;  // seconds after the previous press, rather than since the start
    Kind kind = Kind::Click;
    std::string path;           // Click, Type
    std::string text;           // Type
    engine::CanvasPoint point;  // ClickAt
};

struct InputScript {
    std::string fileName;  // as given, for messages
    std::vector<ScriptStep> steps;
};

// A script that cannot be read; what() reads "FILE:LINE: what is wrong".
class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses `text`; `fileName` only names the file in messages. Throws InputScriptError.
InputScript parseInputScript(std::string_view text, std::string fileName);

// Reads and parses the file. Throws InputScriptError, also when the file cannot be read.
InputScript readInputScript(const std::filesystem::path& file);

}  // namespace content
