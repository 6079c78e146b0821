// Keeps the game playable offline and on bad networks. The build's files are cached when the
// worker installs, under a name that carries the build's stamp, and from then on they come from
// that cache first: a network that answers with an error, a sign-in page or nothing at all can
// neither stop nor replace the game. A new build brings a new worker (its stamp below differs),
// which the browser fetches on its own on a visit; it caches the new files under a new name and
// drops the old ones, so the visit after plays the new build.
'use strict';
const BUILD = '@COILRUSH_BUILD_STAMP@';
const CACHE = 'coilrush-' + BUILD;
// Each build file, and what a good answer for it holds: a content type, and for the page a
// sign that it is the game's page and not some other page a network put in its place.
const FILES = {
  './': 'page',
  'index.html': 'page',
  'page.js': 'script',
  'coilrush.js': 'script',
  'coilrush.wasm': 'wasm',
  'manifest.webmanifest': 'manifest',
  'icon-48.png': 'image',
  'icon-192.png': 'image',
  'icon-512.png': 'image',
  'icon-maskable-192.png': 'image',
  'icon-maskable-512.png': 'image',
};
// A network that has not begun to answer by then is taken for a stalled one; a slow download
// that has begun goes on.
const kNetworkWaitMs = 5000;

const kTypes = {
  page: /^text\/html\b/,
  script: /^(text|application)\/(x-)?(javascript|ecmascript)\b/,
  wasm: /^application\/(wasm|octet-stream)\b/,
  manifest: /^(application\/(manifest\+json|json|octet-stream)|text\/plain)\b/,
  image: /^image\/png\b/,
};

const scope = new URL(self.registration.scope);

// The build file a request is for ('./', 'index.html', ...), or null for anything else. The
// page with any query (?scene=Game...) is the same file.
function buildFile(url) {
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const name = url.pathname.slice(scope.pathname.length) || './';
  return Object.prototype.hasOwnProperty.call(FILES, name) ? name : null;
}

// A response worth keeping for `name`: a complete, same-origin, unredirected success of the type
// the file has.
async function good(name, response) {
  if (!response || !response.ok || response.status !== 200 || response.type !== 'basic' || response.redirected) {
    return false;
  }
  const kind = FILES[name];
  if (!kTypes[kind].test(response.headers.get('Content-Type') || '')) return false;
  if (kind !== 'page') return true;
  const text = await response.clone().text();
  return text.includes('page.js');
}

function fetchWithin(request, ms) {
  const giveUp = new AbortController();
  const timer = setTimeout(() => giveUp.abort(), ms);
  return fetch(request, { signal: giveUp.signal }).finally(() => clearTimeout(timer));
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // All or nothing: a build with a bad file must not replace a good one.
    const fetched = await Promise.all(Object.keys(FILES).map(async (name) => {
      const response = await fetchWithin(new Request(name, { cache: 'no-cache' }), 4 * kNetworkWaitMs);
      if (!(await good(name, response))) {
        throw new Error(`${name} came back unfit to keep (${response.status} ${response.headers.get('Content-Type')})`);
      }
      return [name, response];
    }));
    await Promise.all(fetched.map(([name, response]) => cache.put(name, response)));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('coilrush-') && k !== CACHE)
      .map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const name = buildFile(new URL(event.request.url));
  if (name === null) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(name);
    if (hit) return hit;
    // Not cached (the first visit, or the browser let the cache go): the network, briefly, and
    // only a good answer is kept. Any other answer still goes to the page, which shows it.
    let response;
    try {
      response = await fetchWithin(event.request, kNetworkWaitMs);
    } catch (e) {
      return Response.error();
    }
    if (await good(name, response)) {
      const copy = response.clone();
      event.waitUntil(cache.put(name, copy));
    }
    return response;
  })());
});
