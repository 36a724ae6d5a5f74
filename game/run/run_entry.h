// The run scene's entry: the one step that makes a freshly built run scene a bare run, a new run
// from the hub or the stored run continued.
#pragma once

namespace engine {
class World;
}

namespace leaf {

// Runs once the scene is built, before its first frame: it first wakes every object the scene
// made, so the order in which the scene made them does not matter. Then, in this order:
// 1. Which entry: no carry-over "save" is a bare run; a carry-over that continues the stored run
//    reads the run save, once; one that cannot be read makes it a new run.
// 2. A bare run: the run controller gets an empty worn set, no coins, a running game, a clean
//    warehouse page and a new inventory.
// 3. A continued run: the run controller takes its counters and inventory from the save (worn
//    slots without a name are empty), the hero takes its record and skills, the companion birds
//    of its skills come back, and the transit label stands where the talent draw would.
// 4. A new run: nothing here.
// The hero composes its stats at its first frame from what this step left: a hero that took a
// stored run keeps its stats (the pet's share divided out, to be added back); any other adds the
// skin, the talents and full health.
void enterRunScene(engine::World& world);

}  // namespace leaf
