// The page around the game: the canvas, the pages shown when the game ends or cannot start,
// the one tab that may play on the save, and the service worker that keeps the game for offline
// starts.
"use strict";
(function () {
  const canvas = document.getElementById("canvas");
  const show = function (id) {
    for (const page of document.querySelectorAll(".page")) page.style.display = "none";
    if (id) document.getElementById(id).style.display = "flex";
  };

  window.Module = {
    canvas: canvas,
    onGameStarted: function () {
      show(null);
      canvas.focus();
      Module.startedAt = performance.now();
    },
    // A replay (?frames=N) holds its last frame; the tests take their picture then.
    onFramesDone: function () { Module.framesDone = true; },
    onGameEnded: function () { canvas.style.display = "none"; show("ended"); },
    onGameFailed: function (why) {
      document.getElementById("why").textContent = why;
      show("failed");
    },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
  };
  document.getElementById("restart").addEventListener("click", function () { location.reload(); });

  // One tab plays on the save at a time: two would each write over the other's progress. The
  // tab holding the lock loads the game; another says where the game is and loads nothing, so
  // it never touches the store, until the tab that holds the lock closes and lets it go.
  const load = function () {
    const script = document.createElement("script");
    script.src = "leafroad.js";
    script.async = true;
    document.body.appendChild(script);
  };
  const play = function () {
    show("loading");
    load();
    return new Promise(function () {});  // held for as long as the tab is open
  };
  if (navigator.locks) {
    navigator.locks.request("leafroad-save", {ifAvailable: true}, function (lock) {
      if (lock) return play();
      show("elsewhere");
      navigator.locks.request("leafroad-save", play);
      return undefined;
    });
  } else {
    load();
  }

  if ("serviceWorker" in navigator) {
    window.addEventListener("load", function () {
      navigator.serviceWorker.register("sw.js").catch(function (err) {
        console.warn("leafroad: no offline copy: " + err);
      });
    });
  }
})();
