// What the browser test and the page's bench share: a static server for the built site and
// the way headless Chromium is started.
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, resolve } from 'node:path';

export { chromium } from 'playwright-core';

// A static server for the site, on a free port of this machine.
const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.txt': 'text/plain; charset=utf-8', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

export function serve(root) {
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = resolve(join(root, path === '/' ? 'index.html' : path));
    let body;
    try {
      if (!file.startsWith(root + '/')) throw new Error('outside');
      body = readFileSync(file);
    } catch (e) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {'Content-Type': kTypes[extname(file)] || 'application/octet-stream'});
    response.end(body);
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () => done(server)));
}

export function launchOptions(browserPath) {
  const args = [
    '--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--disable-default-apps', '--disable-extensions', '--no-first-run',
    '--no-default-browser-check', '--disable-domain-reliability', '--disable-breakpad',
    '--disable-client-side-phishing-detection', '--metrics-recording-only',
    '--disable-features=Translate,OptimizationHints,MediaRouter,AutofillServerCommunication',
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return {executablePath: browserPath, headless: true, args};
}


// A seeded stream of the keys the program reads, and a few it does not, pressed for `ms` at a
// pupil's pace or faster, with now and then full screen on and off; never O, so the program
// goes on. `during(elapsedMs)` is called between keys. Returns the number of keys pressed.
const kRandomKeys = ['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Enter', 'Enter',
  'Escape', 'F1', 'F10', 'Space', 's', 'S', 'n', 'N', 'h', 'p', 'k', 'm', 'Tab', 'Backspace',
  'Shift', '1', 'z'];

export async function pressRandomKeys(page, ms, seed, during = async () => {}) {
  let state = seed >>> 0;
  const random = () => {  // mulberry32
    state = (state + 0x6D2B79F5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const start = Date.now();
  let pressed = 0;
  while (Date.now() - start < ms) {
    const r = random();
    await page.keyboard.press(r < 0.005 ? 'F11' : kRandomKeys[Math.floor(random() * kRandomKeys.length)]);
    pressed += 1;
    await page.waitForTimeout(Math.floor(random() * (r < 0.9 ? 120 : 1500)));
    await during(Date.now() - start);
  }
  return pressed;
}
