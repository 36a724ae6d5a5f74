// Keeps every file of the game after the first visit, so that it starts with the network off.
// The build writes the list of files and their version into the first line.
"use strict";
const files = self.leafroadFiles || [];
const cacheName = "leafroad-" + (self.leafroadVersion || "dev");

self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(cacheName).then(function (cache) { return cache.addAll(files); })
                    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.startsWith("leafroad-") && n !== cacheName; })
                            .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

// The kept copy first, then the network; the page's address with its settings (?seed=1) is the
// same page.
self.addEventListener("fetch", function (event) {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(cacheName).then(function (cache) {
    return cache.match(event.request, {ignoreSearch: true}).then(function (kept) {
      return kept || fetch(event.request);
    });
  }));
});
