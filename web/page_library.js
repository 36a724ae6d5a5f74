// Runtime pieces the SDL build expects from a newer emscripten than Debian's, linked in by
// leafroad_page_runtime, which the page's program calls once.
mergeInto(LibraryManager.library, {
  // Browsers keep sound off until a gesture: the first touch, click or key resumes the context.
  $autoResumeAudioContext: function (context, elements) {
    if (!elements) elements = [document, document.getElementById("canvas")];
    const types = ["keydown", "mousedown", "touchstart", "touchend", "pointerdown"];
    const resume = function () {
      if (context.state === "suspended") context.resume();
      if (context.state === "suspended") return;
      for (const element of elements)
        if (element) for (const type of types) element.removeEventListener(type, resume, true);
    };
    for (const element of elements)
      if (element) for (const type of types) element.addEventListener(type, resume, true);
  },
  leafroad_page_runtime__deps: ["$dynCall", "$autoResumeAudioContext"],
  leafroad_page_runtime: function () {},
});
