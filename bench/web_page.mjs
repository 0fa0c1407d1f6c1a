// The browser version's figures, in headless Chromium on this machine:
//   - the program's size (.wasm + .js, before compression), and the one-file page's
//     (verdanis.html, the pictures inside);
//   - the time from navigation to the program's first screen, the start key pressed as soon
//     as the page listens: for a page never loaded before in a running browser (empty cache;
//     median and range of 5 browsers, since a single first visit varies by a factor of two),
//     and loaded again in a new tab and in the same tab (medians of 10); for the served page,
//     for verdanis.html opened as a file from a folder of its own, and for the served page of
//     the baseline build when one is given;
//   - the browser's CPU time in windows of 10 s at the title (its banner runs and its tune
//     plays), beside an anchor page that plays the same tune through oscillators scheduled a
//     round of the tune at a time over a still canvas (bench/web_anchor/, measured before and
//     after the program, in the same browser), and at three waiting screens (the main menu, whose help line scrolls, the quit
//     question, which shows nothing moving, and the bean lesson's first picture), in % of one
//     core, from the browser's own count per process (the page's renderer alone, and all of the
//     browser's processes), for this build and then for the baseline build when one is given,
//     in the same run;
//   - screenshots of the page at 1024 x 768 (the main menu), at 640 x 400 (the quit question),
//     in full screen at 1920 x 1080 (the bean lesson), and on a touch screen held both ways
//     (1024 x 768 and 768 x 1024, the main menu with the on-screen keys), written to OUT
//     (default: the current directory).
//
//   scripts/build-web.sh && node bench/web_page.mjs [--site build/web] [--baseline SITE] [--out DIR]
//     [--cpu-only]      (--cpu-only: the CPU figures alone)
//
// A baseline is another build's build/web, e.g. of main: `git archive main | tar -x -C DIR`,
// then `DIR/scripts/build-web.sh`.
import { copyFileSync, mkdtempSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium, launchOptions, serve } from '../tests/web/page_host.mjs';

function argument(name, fallback) {
  const at = process.argv.indexOf('--' + name);
  return at > 0 ? process.argv[at + 1] : fallback;
}
const site = resolve(argument('site', 'build/web'));
const baselineSite = argument('baseline', null) && resolve(argument('baseline'));
const out = resolve(argument('out', '.'));
const browserPath = argument('chromium', process.env.CHROMIUM || '/usr/bin/chromium');
const cpuOnly = process.argv.includes('--cpu-only');

const wasm = statSync(join(site, 'verdanis.wasm')).size;
const js = statSync(join(site, 'verdanis.js')).size;
console.log(`size: ${wasm} bytes of wasm + ${js} of js = ${((wasm + js) / 1024).toFixed(0)} KiB`);
const single = statSync(join(site, 'verdanis.html')).size;
console.log(`size: verdanis.html ${single} bytes = ${(single / 1024).toFixed(0)} KiB ` +
            `(at most 1024 KiB: ${single <= 1024 * 1024 ? 'yes' : 'NO'})`);

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/index.html`;
const baselineServer = baselineSite && await serve(baselineSite);
const baselineUrl = baselineServer && `http://127.0.0.1:${baselineServer.address().port}/index.html`;
const anchorServer = await serve(resolve(new URL('web_anchor', import.meta.url).pathname));
const anchorUrl = `http://127.0.0.1:${anchorServer.address().port}/index.html`;
// The one-file page in a folder of its own, as on a USB key.
const usbKey = mkdtempSync(join(tmpdir(), 'verdanis-usb-'));
copyFileSync(join(site, 'verdanis.html'), join(usbKey, 'verdanis.html'));
const fileUrl = pathToFileURL(join(usbKey, 'verdanis.html')).href;
let browser = await chromium.launch(launchOptions(browserPath));
let cdp = null;  // the running browser's own session, for its processes' CPU times

// A browser started anew, as a user's that has never shown the page.
async function newBrowser() {
  await browser.close();
  browser = await chromium.launch(launchOptions(browserPath));
  cdp = await browser.newBrowserCDPSession();
}

async function firstScreen(page, url) {
  await page.goto(url, {waitUntil: 'domcontentloaded'});
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.verdanis.firstFrameAt !== null);
  return page.evaluate(() => ({ready: window.verdanis.readyAt, started: window.verdanis.startedAt,
                               first: window.verdanis.firstFrameAt}));
}

async function firstScreens(what, url) {
  // The browser is already running, as a user's is; the page has never been loaded in it.
  // Most of such a visit's extra time is the browser starting its audio for the page's first
  // audio clock, made in the start key's press.
  const firstVisits = [];
  for (let i = 0; i < 5; i++) {
    await newBrowser();
    await (await browser.newPage()).goto('about:blank');
    firstVisits.push(await firstScreen(await (await browser.newContext()).newPage(), url));
  }
  firstVisits.sort((a, b) => a.first - b.first);
  const cold = firstVisits[2];
  const context = await browser.newContext();
  const median = async (open) => {
    const times = [];
    for (let i = 0; i < 10; i++) times.push(await firstScreen(await open(), url));
    times.sort((a, b) => a.first - b.first);
    const t = times[5];
    return `${t.first.toFixed(0)} ms (ready at ${t.ready.toFixed(0)}, started at ` +
           `${t.started.toFixed(0)})`;
  };
  const newTab = await median(() => context.newPage());
  const tab = await context.newPage();
  const sameTab = await median(async () => tab);
  console.log(`first screen after navigation, ${what}: ${cold.first.toFixed(0)} ms on a first ` +
              `visit (ready to start at ${cold.ready.toFixed(0)} ms; median of 5, from ` +
              `${firstVisits[0].first.toFixed(0)} to ${firstVisits[4].first.toFixed(0)} ms); ` +
              `again in a new tab ${newTab}, ` +
              `in the same tab ${sameTab} (medians of 10)`);
  await context.close();
}

if (!cpuOnly) {
  await firstScreens('served page', url);
  await firstScreens('verdanis.html as a file', fileUrl);
  if (baselineUrl) await firstScreens('served page of the baseline', baselineUrl);
}

// The CPU figures in a browser of their own, so that its renderers are the page's: tabs that
// were open before leave work behind them in theirs.
await newBrowser();
async function cpuSeconds() {
  const {processInfo} = await cdp.send('SystemInfo.getProcessInfo');
  const all = processInfo.reduce((sum, p) => sum + p.cpuTime, 0);
  const renderer = processInfo.filter((p) => p.type === 'renderer')
      .reduce((sum, p) => sum + p.cpuTime, 0);
  return {all, renderer};
}

// A waiting screen is measured once what was playing has ended and the audio clock rests, and
// the browser has done with what the screen before left it (in a few seconds), over three
// windows of 10 s in a row. About 30 s after a page loads, the browser does a one-off clean-up of
// its own (V8's memory reducer, a blank page has it too) that adds about 1 % of a core to the
// window it falls in; the median of the three leaves it out, and all three are shown.
async function idleCost(page, what, {silent = true} = {}) {
  if (silent) {
    await page.waitForFunction(() => window.verdanis.audio() === 'resting', null,
                               {timeout: 60000});
  }
  return cpuWindows(page, what, () => window.verdanis.frames);
}

// Three windows of 10 s in a row after 5 s of settling; prints and returns the medians. `drawn`
// counts the screens the page has drawn, where it can tell.
async function cpuWindows(page, what, drawn = () => 0) {
  await page.waitForTimeout(5000);
  const windows = [];
  for (let i = 0; i < 3; i++) {
    const before = await cpuSeconds();
    const frames = await page.evaluate(drawn);
    await page.waitForTimeout(10000);
    const after = await cpuSeconds();
    windows.push({all: (after.all - before.all) * 10, renderer: (after.renderer - before.renderer) * 10,
                  drawn: (await page.evaluate(drawn)) - frames});
  }
  const median = (key) => windows.map((w) => w[key]).sort((a, b) => a - b)[1];
  const each = (key) => windows.map((w) => w[key].toFixed(2)).join(' / ');
  console.log(`${what}: ${median('renderer').toFixed(2)} % of a core for the page's renderer ` +
              `(${each('renderer')}), ${median('all').toFixed(2)} % for the whole browser ` +
              `(${each('all')}); ${windows.map((w) => w.drawn).join(' / ')} screens drawn`);
  return {renderer: median('renderer'), all: median('all')};
}

// The anchor page playing the tune, in a tab of its own.
async function anchorCost(what) {
  const anchor = await browser.newPage({viewport: {width: 1024, height: 768}});
  await anchor.goto(anchorUrl);
  await anchor.keyboard.press('Enter');
  await anchor.waitForFunction(() => window.anchor.playing);
  const cost = await cpuWindows(anchor, what);
  await anchor.close();
  return cost;
}

// Waits until the screen is in text mode (true) or in graphics mode (false).
async function textMode(page, text) {
  await page.waitForFunction((t) => (window.verdanis.screenDump() || '').startsWith('text\n') === t,
                             text);
}

// Walks from the start to the main menu.
async function openMenu(page, at = url) {
  await page.goto(at);
  await page.waitForFunction(() => window.verdanis.phase === 'ready');
  await page.keyboard.press('Enter');  // starts the opening
  await page.waitForTimeout(1500);
  await page.keyboard.press(' ');  // the title, at the end of the opening's turn
  await page.waitForTimeout(2000);
}

// The CPU figures first: a screenshot leaves headless Chromium drawing frames for a while.
async function waitingScreens(what, at) {
  const anchorBefore = await anchorCost(`${what}: anchor page playing the tune (before)`);
  const page = await browser.newPage({viewport: {width: 1024, height: 768}});
  await openMenu(page, at);
  const title = await idleCost(page, `${what}: title`, {silent: false});
  await page.keyboard.press(' ');
  await textMode(page, true);
  await idleCost(page, `${what}: main menu`);
  await page.keyboard.press('Escape');
  await idleCost(page, `${what}: quit question`);
  await page.keyboard.press('n');
  await textMode(page, true);
  await page.keyboard.press('Enter');
  await textMode(page, false);
  await idleCost(page, `${what}: the bean lesson's first picture`);
  await page.close();
  const anchorAfter = await anchorCost(`${what}: anchor page playing the tune (after)`);
  const ratio = (key) => [anchorBefore, anchorAfter].map((a) => (title[key] / a[key]).toFixed(2))
      .join(' / ');
  console.log(`${what}: title with its tune over the anchor page (before / after): ` +
              `${ratio('renderer')} for the page's renderer, ${ratio('all')} for the whole browser`);
}

await waitingScreens('this build', url);
if (baselineUrl) {
  // A browser of its own again, so that this build's tab leaves nothing in the baseline's.
  await newBrowser();
  await waitingScreens('baseline', baselineUrl);
}
if (cpuOnly) {
  await browser.close();
  server.close();
  anchorServer.close();
  if (baselineServer) baselineServer.close();
  rmSync(usbKey, {recursive: true, force: true});
  process.exit(0);
}

const shots = await browser.newPage({viewport: {width: 1024, height: 768}});
await openMenu(shots);
await shots.keyboard.press(' ');
await textMode(shots, true);
await shots.waitForTimeout(500);
await shots.screenshot({path: join(out, 'web-1024x768.png')});
await shots.keyboard.press('Escape');
await shots.setViewportSize({width: 640, height: 400});
await shots.waitForTimeout(500);
await shots.screenshot({path: join(out, 'web-640x400.png')});
await shots.keyboard.press('n');
await textMode(shots, true);
await shots.keyboard.press('Enter');
await textMode(shots, false);
await shots.setViewportSize({width: 1920, height: 1080});
await shots.keyboard.press('F11');
await shots.waitForFunction(() => document.fullscreenElement !== null);
await shots.waitForTimeout(1000);
await shots.screenshot({path: join(out, 'web-fullscreen-1920x1080.png')});

// A tablet held both ways: the on-screen keys under the screen, the main menu on it.
for (const [width, height] of [[1024, 768], [768, 1024]]) {
  const tablet = await browser.newPage({viewport: {width, height}, hasTouch: true, isMobile: true});
  await tablet.goto(url);
  await tablet.waitForFunction(() => window.verdanis.phase === 'ready');
  await tablet.tap('#stage');  // the start
  await tablet.waitForTimeout(1500);
  await tablet.tap('#stage');  // the title
  await tablet.waitForTimeout(2000);
  await tablet.tap('#stage');
  await textMode(tablet, true);
  await tablet.waitForTimeout(500);
  await tablet.screenshot({path: join(out, `web-tablet-${width}x${height}.png`)});
  await tablet.close();
}
console.log(`screenshots: ${out}/web-1024x768.png, web-640x400.png, web-fullscreen-1920x1080.png, ` +
            'web-tablet-1024x768.png, web-tablet-768x1024.png');

await browser.close();
server.close();
anchorServer.close();
if (baselineServer) baselineServer.close();
rmSync(usbKey, {recursive: true, force: true});
