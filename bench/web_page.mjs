// The browser version's figures, in headless Chromium on this machine:
//   - the program's size (.wasm + .js, before compression);
//   - the time from navigation to the program's first screen, the start key pressed as soon
//     as the page listens: for a page never loaded before in the running browser (empty
//     cache), and loaded again in a new tab and in the same tab (medians of 10);
//   - the browser's CPU time over 10 s at two waiting screens (the main menu, whose help line
//     scrolls, and the quit question, which shows nothing moving), in % of one core, from the
//     browser's own count per process (all of its processes, and the page's renderer alone);
//   - screenshots of the page at 1024 x 768, at 640 x 400 and in full screen at 1920 x 1080,
//     written to OUT (default: the current directory).
//
//   scripts/build-web.sh && node bench/web_page.mjs [--site build/web] [--out DIR]
import { statSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { chromium, launchOptions, serve } from '../tests/web/page_host.mjs';

function argument(name, fallback) {
  const at = process.argv.indexOf('--' + name);
  return at > 0 ? process.argv[at + 1] : fallback;
}
const site = resolve(argument('site', 'build/web'));
const out = resolve(argument('out', '.'));
const browserPath = argument('chromium', process.env.CHROMIUM || '/usr/bin/chromium');

const wasm = statSync(join(site, 'verdanis.wasm')).size;
const js = statSync(join(site, 'verdanis.js')).size;
console.log(`size: ${wasm} bytes of wasm + ${js} of js = ${((wasm + js) / 1024).toFixed(0)} KiB`);

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/index.html`;
const browser = await chromium.launch(launchOptions(browserPath));

async function firstScreen(page) {
  await page.goto(url, {waitUntil: 'domcontentloaded'});
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.verdanis.firstFrameAt !== null);
  return page.evaluate(() => ({ready: window.verdanis.readyAt, started: window.verdanis.startedAt,
                               first: window.verdanis.firstFrameAt}));
}

{
  // The browser is already running, as a user's is; the page has never been loaded in it.
  await (await browser.newPage()).goto('about:blank');
  const context = await browser.newContext();
  const cold = await firstScreen(await context.newPage());
  const median = async (open) => {
    const times = [];
    for (let i = 0; i < 10; i++) times.push(await firstScreen(await open()));
    times.sort((a, b) => a.first - b.first);
    const t = times[5];
    return `${t.first.toFixed(0)} ms (ready at ${t.ready.toFixed(0)}, started at ` +
           `${t.started.toFixed(0)})`;
  };
  const newTab = await median(() => context.newPage());
  const tab = await context.newPage();
  const sameTab = await median(async () => tab);
  console.log(`first screen after navigation: ${cold.first.toFixed(0)} ms on a first visit ` +
              `(ready to start at ${cold.ready.toFixed(0)} ms); again in a new tab ${newTab}, ` +
              `in the same tab ${sameTab} (medians of 10)`);
  await context.close();
}

const cdp = await browser.newBrowserCDPSession();
async function cpuSeconds() {
  const {processInfo} = await cdp.send('SystemInfo.getProcessInfo');
  const all = processInfo.reduce((sum, p) => sum + p.cpuTime, 0);
  const renderer = processInfo.filter((p) => p.type === 'renderer')
      .reduce((sum, p) => sum + p.cpuTime, 0);
  return {all, renderer};
}

async function idleCost(page, what) {
  await page.waitForTimeout(1000);
  const before = await cpuSeconds();
  const frames = await page.evaluate(() => window.verdanis.frames);
  await page.waitForTimeout(10000);
  const after = await cpuSeconds();
  const drawn = (await page.evaluate(() => window.verdanis.frames)) - frames;
  console.log(`${what}: ${((after.all - before.all) * 10).toFixed(2)} % of a core for the ` +
              `browser, ${((after.renderer - before.renderer) * 10).toFixed(2)} % for the page's ` +
              `renderer (${drawn} screens drawn in 10 s)`);
}

const page = await browser.newPage({viewport: {width: 1024, height: 768}});
await page.goto(url);
await page.waitForFunction(() => window.verdanis.phase === 'ready');
await page.keyboard.press('Enter');
await page.waitForFunction(() => window.verdanis.tonesEnded > 0);
await idleCost(page, 'main menu');
await page.screenshot({path: join(out, 'web-1024x768.png')});
await page.keyboard.press('Escape');
await idleCost(page, 'quit question');
await page.setViewportSize({width: 640, height: 400});
await page.waitForTimeout(200);
await page.screenshot({path: join(out, 'web-640x400.png')});
await page.setViewportSize({width: 1920, height: 1080});
await page.keyboard.press('n');
await page.keyboard.press('F11');
await page.waitForFunction(() => document.fullscreenElement !== null);
await page.waitForTimeout(500);
await page.screenshot({path: join(out, 'web-fullscreen-1920x1080.png')});
console.log(`screenshots: ${out}/web-1024x768.png, web-640x400.png, web-fullscreen-1920x1080.png`);

await browser.close();
server.close();
