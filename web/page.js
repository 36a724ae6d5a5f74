// The page around the game: the canvas, the pages shown when the game ends or cannot start,
// and the service worker that keeps the game for offline starts.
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

  if ("serviceWorker" in navigator) {
    window.addEventListener("load", function () {
      navigator.serviceWorker.register("sw.js").catch(function (err) {
        console.warn("leafroad: no offline copy: " + err);
      });
    });
  }
})();
