// The command-line program under node sees the environment's settings of the game, as it does
// natively (emscripten gives a program an environment of its own).
Module.preRun = (Module.preRun || []).concat([function () {
  for (const name of Object.keys(process.env))
    if (name.startsWith("LEAFROAD_") || name.startsWith("SDL_") || name === "HOME")
      ENV[name] = process.env[name];
}]);
