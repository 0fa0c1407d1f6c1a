// The page's service worker: it keeps the page, the program and the pictures, so that the page
// starts with the network off once it has been visited. While the network is there, every
// file comes from the server (a picture added to data/, a new build: the page gets it) and the
// copy kept is brought up to date; without it, the copy kept answers. Each build has its own
// cache (its version below); the caches of other builds are dropped once this one takes over.
'use strict';

// The build's version and its files (the page, the program, the icons), written into this
// file by scripts/build-web.sh; the pictures are the ones data/index.txt lists.
const kBuild = {version: 'unbuilt', files: ['./']};
const kCache = 'verdanis-' + kBuild.version;
const kPictureList = 'data/index.txt';
const kMaxPictures = 64;  // as many as the page reads

async function keepAll() {
  const cache = await caches.open(kCache);
  await cache.addAll(kBuild.files.concat([kPictureList]));
  const list = await (await cache.match(kPictureList)).text();
  const names = list.split(/\r?\n/).map((n) => n.trim())
      .filter((n) => n && !n.startsWith('#')).slice(0, kMaxPictures);
  // A picture listed but missing on the server stays missing, as the page finds it.
  await Promise.all(names.map((name) =>
    cache.add('data/' + encodeURIComponent(name)).catch(() => {})));
}

// Takes over from the build before: the page's own request goes to the network while this
// worker starts (navigation preload), and the other builds' caches are dropped.
async function takeOver() {
  if (self.registration.navigationPreload) await self.registration.navigationPreload.enable();
  const names = await caches.keys();
  await Promise.all(names.filter((n) => n.startsWith('verdanis-') && n !== kCache)
      .map((n) => caches.delete(n)));
  await self.clients.claim();
}

// The network's answer, kept on the side (the page does not wait for the keeping); the
// cache's when the network fails.
async function answer(event) {
  const request = event.request;
  const cache = await caches.open(kCache);
  let response;
  try {
    response = (request.mode === 'navigate' && await event.preloadResponse) || await fetch(request);
  } catch (e) {
    const kept = await cache.match(request, {ignoreSearch: true});
    return kept || Response.error();
  }
  // A file the server no longer has is no longer kept either.
  if (response.ok) event.waitUntil(cache.put(request, response.clone()));
  else if (response.status === 404) event.waitUntil(cache.delete(request, {ignoreSearch: true}));
  return response;
}

self.addEventListener('install', (event) => {
  event.waitUntil(keepAll().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(takeOver());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(answer(event));
});
