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

