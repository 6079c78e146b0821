// Keeps the game playable offline: the build's files are cached when the worker installs. With a
// network the files come fresh (and refresh the cache), so a new build plays on the next visit;
// without one the cached build plays. A new build also brings a new worker (its stamp below
// differs), which caches the new files under a new name and drops the old ones.
'use strict';
const BUILD = '@COILRUSH_BUILD_STAMP@';
const CACHE = 'coilrush-' + BUILD;
const FILES = ['./', 'index.html', 'page.js', 'coilrush.js', 'coilrush.wasm',
               'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('coilrush-') && k !== CACHE)
      .map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  if (url.origin !== location.origin) return;
  // The page with any query (?scene=Game...) is the same file.
  const key = new Request(url.origin + url.pathname);
  event.respondWith(fetch(event.request)
    .then((response) => {
      if (response.ok) {
        const copy = response.clone();
        caches.open(CACHE).then((cache) => cache.put(key, copy));
      }
      return response;
    })
    .catch(() => caches.open(CACHE).then((cache) => cache.match(key))
      .then((hit) => hit || Response.error())));
});
