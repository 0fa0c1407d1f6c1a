// The browser version, driven as a user would in headless Chromium, and compared with the
// headless runner given the same keys: every screen of the walk must show the same cells (or
// pixels) as the runner's shot, the canvas must show that screen, sound must start, the
// screenshot must be the runner's picture, and the end must show on the page. A second walk
// serves the page without one of its pictures and compares it with the runner given a folder
// without it. Then the three other ways a class reaches the page: verdanis.html opened as a
// file, the served page started again offline, the page on a touch screen, and a minute of
// random keys.
//
//   node tests/web/browser_test.mjs --site build/web --verdanis build/check/verdanis --data data
//
// The last line of output is "N passed, N failed"; the exit status is 1 when any check failed.
import { execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium, launchOptions, serve } from './page_host.mjs';
import { readPng } from './png.mjs';
import { filePageWalk } from './file_page_walk.mjs';
import { offlineVisit } from './offline_visit.mjs';
import { touchWalk } from './touch_walk.mjs';
import { randomKeysWalk } from './random_keys_walk.mjs';

// ---- the walk: keys as a user presses them, and how long the screen takes to settle

// Key names of the page (Playwright) and of the headless runner's scripts.
const kScriptKeys = {
  ArrowUp: 'Up', ArrowDown: 'Down', ArrowLeft: 'Left', ArrowRight: 'Right', Escape: 'Esc',
  Enter: 'Enter', F1: 'F1', F10: 'F10', ' ': 'Space',
};

// After the start (a key the page keeps for itself), each step's keys lead to its screen. A
// screen that drops what is typed while it draws gets one key a step, so that the page and the
// runner agree whatever the time between two keys.
const kWalk = [
  {name: 'opening', keys: [], settle: 2.0},
  {name: 'title', keys: [' '], settle: 3.0},
  {name: 'menu', keys: [' '], settle: 2.0},
  {name: 'menu-down', keys: ['ArrowDown'], settle: 0.6},
  {name: 'menu-down-down', keys: ['ArrowDown'], settle: 0.6},
  {name: 'plant-parts', keys: ['Enter'], settle: 2.0},
  {name: 'glossary', keys: ['F1'], settle: 2.0},
  {name: 'glossary-coiffe', keys: ['ArrowDown'], settle: 1.0},
  {name: 'glossary-collet', keys: ['ArrowDown'], settle: 1.0},
  {name: 'glossary-closed', keys: ['Escape'], settle: 2.0},
  {name: 'root-functions', keys: ['s'], settle: 2.0},
  {name: 'root-forms', keys: [' '], settle: 3.0},
  {name: 'root-form-2', keys: ['ArrowDown'], settle: 2.0},
  {name: 'definition', keys: ['Enter'], settle: 2.0},
  {name: 'definition-closed', keys: [' '], settle: 2.0},
  {name: 'menu-after-roots', keys: ['Escape'], settle: 3.0},
  {name: 'menu-up-up', keys: ['ArrowUp', 'ArrowUp'], settle: 0.8},
  // The bean (the first choice, two down from the third): its first picture, the microscope
  // view (the cursor three icons right), the clock window over it, the labelled diagram, the
  // next picture, then back to the menu.
  {name: 'bean', keys: ['ArrowDown', 'ArrowDown', 'Enter'], settle: 2.0},
  {name: 'bean-microscope', keys: ['ArrowRight', 'ArrowRight', 'ArrowRight', 'Enter'], settle: 2.0},
  // Shot as its second hand moves, which leaves the hand out of the comparison.
  {name: 'clock', keys: ['F10'], settle: 1.2},
  {name: 'clock-closed', keys: [' '], settle: 1.0},
  {name: 'bean-diagram', keys: ['ArrowLeft', 'ArrowLeft', 'Enter'], settle: 2.0},
  {name: 'bean-2', keys: ['ArrowLeft', 'Enter'], settle: 2.0},
  {name: 'menu-after-bean', keys: ['ArrowLeft', 'Enter'], settle: 2.0},
  // The pea, from the second choice of the menu.
  {name: 'pea', keys: ['ArrowDown', 'Enter'], settle: 2.0},
  {name: 'pea-diagram', keys: ['ArrowRight', 'Enter'], settle: 2.0},
  {name: 'menu-after-pea', keys: ['ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'Enter'],
   settle: 2.0},
  {name: 'quit', keys: ['Escape'], settle: 0.6},
  {name: 'quit-no', keys: ['n'], settle: 1.5},
  {name: 'quit-again', keys: ['Escape'], settle: 0.6},
];
// The title's picture missing: the opening, the box that lists the files the program needs,
// the box of the failed put, then the title without its picture.
const kMissingPicture = 'VERDANIS.DES';
const kMissingPictureWalk = [
  {name: 'opening', keys: [], settle: 2.0},
  {name: 'missing-files', keys: [' '], settle: 2.0},
  {name: 'failed-put', keys: [' '], settle: 2.0},
  {name: 'title-without-picture', keys: [' '], settle: 2.0},
];
// What writes the one-file page from a built folder (scripts/build-web.sh runs it).
const kPackPage = join(dirname(fileURLToPath(import.meta.url)), '../../tools/web/pack_page.mjs');
// A second shot this much later shows what moves by itself.
const kLaterSeconds = 0.7;
const kUnitSeconds = 3072 / 1193180;  // one unit of the sound queue
const kSettleLimitMs = 15000;  // a screen that has not come by then never will
// The runner's local time at its start; the page's is set to the runner's before the clock
// window opens, so that both show the same date and hands.
const kRunnerStart = '2000-01-01 09:00:00';

// Keys the program reads that the browser would otherwise act on.
const kProgramKeys = ['F1', 'F10', 'ArrowDown', 'Tab', 'Backspace', ' '];

// ---- arguments and the pieces the test runs on

function argument(name, fallback) {
  const at = process.argv.indexOf('--' + name);
  return at > 0 ? process.argv[at + 1] : fallback;
}
const site = resolve(argument('site', 'build/web'));
const program = resolve(argument('verdanis', 'build/check/verdanis'));
const data = resolve(argument('data', 'data'));
const browserPath = argument('chromium', process.env.CHROMIUM || '/usr/bin/chromium');

let passed = 0;
let failed = 0;
function check(what, ok, detail) {
  if (ok) {
    passed += 1;
    console.log(`ok   ${what}`);
  } else {
    failed += 1;
    console.log(`FAIL ${what}${detail ? ': ' + detail : ''}`);
  }
}

// The runner's shots of the walk, each with a later one that tells the moving parts.
function headlessShots(work, walk, dataDir) {
  const lines = [];
  for (const step of walk) {
    for (const key of step.keys) lines.push(`key ${kScriptKeys[key] || key}`);
    lines.push(`wait ${step.settle}`, `shot ${step.name}`, `wait ${kLaterSeconds}`,
               `shot ${step.name}.later`);
  }
  writeFileSync(join(work, 'walk.txt'), lines.join('\n') + '\n');
  execFileSync(program, ['--headless', '--script', join(work, 'walk.txt'), '--shots', work,
                         '--data', dataDir, '--trace', join(work, 'trace.txt'),
                         '--start', kRunnerStart]);
  const shot = (name) => {
    try {
      return {kind: 'text', dump: readFileSync(join(work, name + '.txt'), 'utf8')};
    } catch (e) {
      return {kind: 'graphics', dump: readFileSync(join(work, name + '.pbm')).toString('base64')};
    }
  };
  let before = new Set();
  let runnerTime = 0;  // seconds since the start when the step's keys are pressed
  const shots = walk.map((step) => {
    const now = shot(step.name);
    const moving = movingBands(now, shot(step.name + '.later'));
    // What moved until the key came may have stopped anywhere.
    const masked = new Set([...moving, ...before]);
    before = moving;
    const at = runnerTime;
    runnerTime += step.settle + kLaterSeconds;
    return {...step, ...now, masked, runnerTime: at,
            picture: readPng(readFileSync(join(work, step.name + '.png')))};
  });
  // The notes the program queued first, as frequency and length in seconds.
  const notes = readFileSync(join(work, 'trace.txt'), 'utf8').split('\n')
      .map((line) => line.match(/^\S+ sound note (\d+) (\d+)$/)).filter(Boolean)
      .map((m) => [Number(m[1]), Number(m[2]) * kUnitSeconds]);
  return {shots, notes};
}

// ---- comparing screens: in bands of one text row (8 pixel rows), leaving out the bands that
// move by themselves (a ticker, a clock)

function bands(shot) {
  if (shot.kind === 'text') {
    const lines = shot.dump.split('\n');
    return Array.from({length: 25}, (_, r) => lines[1 + r] + '|' + lines[26 + r]).concat(
        [lines[51]]);
  }
  const bits = Buffer.from(shot.dump, 'base64');
  const header = bits.length - 80 * 200;
  return Array.from({length: 25}, (_, r) =>
      bits.subarray(header + r * 8 * 80, header + (r + 1) * 8 * 80).toString('hex'));
}

function movingBands(now, later) {
  if (now.kind !== later.kind) return new Set(Array.from({length: 26}, (_, i) => i));
  const a = bands(now), b = bands(later);
  return new Set(a.map((band, i) => (band === b[i] ? -1 : i)).filter((i) => i >= 0));
}

function differences(expected, dump) {
  if (dump === null) return ['no screen yet'];
  const actual = {kind: dump.startsWith('text\n') ? 'text' : 'graphics', dump};
  if (actual.kind !== expected.kind) return [`${actual.kind} mode instead of ${expected.kind}`];
  const want = bands(expected), got = bands(actual);
  const rows = [];
  want.forEach((band, i) => {
    if (!expected.masked.has(i) && band !== got[i]) rows.push(i < 25 ? `row ${i + 1}` : 'border');
  });
  return rows;
}

// ---- the page's canvas against the runner's picture (672 x 512: the screen at 640 x 480
// inside a 16 pixel border)

// The picture's middle row for each of the screen's 200 pixel rows.
const kPictureRow = (() => {
  const rows = Array.from({length: 200}, () => []);
  for (let y = 0; y < 480; y++) rows[Math.floor((2 * y + 1) * 200 / 960)].push(y);
  return rows.map((r) => 16 + r[Math.floor(r.length / 2)]);
})();

// Each device pixel of the screen as the page shows it (the browser's scaling of the canvas
// included) shows the screen pixel under its centre. Centres within a hair of the line between
// two screen pixels may show either.
async function canvasDifferences(page, step) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return {x: r.left, y: r.top, width: r.width, height: r.height};
  });
  const shown = readPng(await page.screenshot({clip: box, scale: 'device'}));
  const {width, height} = shown;
  const inside = (v) => Math.abs(v - Math.round(v)) > 1e-3;
  let wrong = 0;
  let first = '';
  let k = 0;
  for (let y = 0; y < height; y += 2) {
    const fy = (y + 0.5) * 200 / height;
    const sy = Math.floor(fy);
    if (step.masked.has(Math.floor(sy / 8)) || !inside(fy)) continue;
    for (let x = 0; x < width; x += 3) {
      const fx = (x + 0.5) * 640 / width;
      if (!inside(fx)) continue;
      k += 1;
      const want = step.picture.at(16 + Math.floor(fx), kPictureRow[sy]);
      const got = shown.at(x, y);
      if (got !== want) {
        if (!wrong) first = `(${x}, ${y}) is #${got.toString(16)}, not #${want.toString(16)}`;
        wrong += 1;
      }
    }
  }
  return wrong ? `${wrong} of ${k} pixels differ, first ${first}` : '';
}

async function pageBorder(page) {
  return page.evaluate(() => getComputedStyle(document.body).backgroundColor);
}

function cssRgb(rgb) {
  return `rgb(${rgb >> 16}, ${(rgb >> 8) & 255}, ${rgb & 255})`;
}

// Waits until the page shows `step`'s screen; returns what still differs at the limit.
async function settle(page, step) {
  const until = Date.now() + kSettleLimitMs;
  let diff;
  for (;;) {
    diff = differences(step, await page.evaluate(() => window.verdanis.screenDump()));
    if (!diff.length || Date.now() > until) return diff;
    await page.waitForTimeout(30);
  }
}

// ---- the walk

// What of the page's buttons and keys lies over the screen (their ids or labels).
async function screenCovers(page) {
  return page.evaluate(() => {
    const screen = document.getElementById('screen').getBoundingClientRect();
    return [...document.querySelectorAll('#bar button, #keys button')].filter((b) => {
      const r = b.getBoundingClientRect();
      return r.width > 0 && r.left < screen.right && r.right > screen.left &&
             r.top < screen.bottom && r.bottom > screen.top;
    }).map((b) => b.id || b.textContent);
  });
}

// Presses the step's keys (with `press`, the keyboard's by default) and checks that the page
// shows the runner's screen for them.
async function pressAndCompare(page, step, press = (key) => page.keyboard.press(key)) {
  for (const key of step.keys) await press(key);
  const diff = await settle(page, step);
  check(`${step.name}: the screen's cells are the headless runner's`, !diff.length,
        diff.join(', '));
  const canvas = await canvasDifferences(page, step);
  check(`${step.name}: the canvas shows that screen`, !canvas, canvas);
  if (!step.masked.has(25) && step.kind === 'text') {
    const border = step.dump.split('\n')[51];
    const want = cssRgb(step.picture.at(0, 0));
    const got = await pageBorder(page);
    check(`${step.name}: the page around the screen has its ${border}`, got === want,
          `${got}, not ${want}`);
  }
}

// Opens the page and waits until it can start.
async function openPage(browser, url, options = {}) {
  const page = await browser.newPage({viewport: {width: 1024, height: 768}, acceptDownloads: true,
                                      ...options});
  const problems = [];
  page.on('pageerror', (e) => problems.push('page error: ' + e.message));
  page.on('console', (m) => { if (m.type() === 'error') problems.push('console: ' + m.text()); });
  page.on('requestfailed', (r) => problems.push('request failed: ' + r.url()));
  page.on('response', (r) => { if (!r.ok()) problems.push(`${r.status()} for ${r.url()}`); });
  await page.addInitScript(() => {
    // The page's local time, set by the test, runs on at the real pace.
    const RealDate = Date;
    let offset = 0;
    window.setLocalTimeForTest = (ms) => { offset = ms - RealDate.now(); };
    globalThis.Date = class extends RealDate {
      constructor(...args) {
        if (args.length) super(...args);
        else super(RealDate.now() + offset);
      }
      static now() { return RealDate.now() + offset; }
    };
  });
  await page.goto(url);
  return {page, problems};
}

// A picture missing beside the page is missing for the program, as in a folder on disk: the
// boxes that say so come as in the runner given a folder without it, and the program goes on.
async function missingPictureWalk(browser, work) {
  mkdirSync(work);
  const folder = join(work, 'data');
  const copy = join(work, 'site');
  cpSync(site, copy, {recursive: true});
  cpSync(data, folder, {recursive: true});
  rmSync(join(copy, 'data', kMissingPicture));
  rmSync(join(folder, kMissingPicture));
  const {shots: steps} = headlessShots(work, kMissingPictureWalk, folder);
  const other = await serve(copy);
  try {
    const {page, problems} = await openPage(browser, `http://127.0.0.1:${other.address().port}/`);
    await page.waitForFunction(() => window.verdanis.phase === 'ready');
    check(`without ${kMissingPicture} the page hands the program one picture less`,
          await page.evaluate(() => window.verdanis.filesFound) === 17);
    await page.keyboard.press('Enter');
    for (const step of steps) await pressAndCompare(page, step);
    // The browser reports each answer "not found" without its address.
    const notFound = problems.filter((p) => p.startsWith('404 for '));
    const others = problems.filter((p) => !p.startsWith('404 for ') &&
        !p.startsWith('console: Failed to load resource: the server responded with a status of 404'));
    check('the missing picture is the only thing that went wrong on the page',
          notFound.length > 0 && notFound.every((p) => p.endsWith('/data/' + kMissingPicture)) &&
              !others.length,
          problems.join('; '));
    await page.close();
  } finally {
    other.close();
  }
  // The one-file page made from the same folder, opened as a file, misses it the same way.
  const file = join(work, 'verdanis.html');
  execFileSync('node', [kPackPage, copy, file]);
  const {page, problems} = await openPage(browser, pathToFileURL(file).href);
  await page.waitForFunction(() => window.verdanis.phase === 'ready');
  check(`verdanis.html made without ${kMissingPicture} carries one picture less`,
        await page.evaluate(() => window.verdanis.filesFound) === 17);
  await page.keyboard.press('Enter');
  for (const step of steps) await pressAndCompare(page, step);
  check('verdanis.html without it: no page error', !problems.length, problems.join('; '));
  await page.close();
}

async function main() {
  const work = mkdtempSync(join(tmpdir(), 'verdanis-web-'));
  const server = await serve(site);
  const browser = await chromium.launch(launchOptions(browserPath));
  try {
    const {shots: steps, notes} = headlessShots(work, kWalk, data);
    const {page, problems} = await openPage(browser,
                                            `http://127.0.0.1:${server.address().port}/index.html`);
    check('the page asks for a key or a click before it starts',
          await page.isVisible('#notice') && (await page.textContent('#notice')).includes('touche'));
    const box = await page.evaluate(() => {
      const r = document.getElementById('screen').getBoundingClientRect();
      return {x: r.left, y: r.top, width: r.width, height: r.height};
    });
    const before = readPng(await page.screenshot({clip: box, style: '#notice { display: none; }'}));
    let lit = 0;
    for (let y = 0; y < before.height; y += 4)
      for (let x = 0; x < before.width; x += 4) if (before.at(x, y) !== 0) lit += 1;
    check('the screen is black before the program starts', !lit, `${lit} pixels are not`);
    await page.waitForFunction(() => window.verdanis.phase === 'ready');
    check('every picture file listed beside the page is fetched',
          await page.evaluate(() => window.verdanis.filesFound) === 18);

    await page.keyboard.press('Enter');  // starts the program and lets it sound
    const sounded = await page.waitForFunction(
        () => window.verdanis.tonesStarted > 0 && window.verdanis.tonesEnded > 0,
        null, {timeout: kSettleLimitMs}).then(() => true, () => false);
    check('a tone starts and plays to its end after the first key', sounded);
    // The first notes, distinct pitches, are heard as the runner queued them: pitch and length.
    const first = notes.slice(0, 5);
    // They have all been heard once a tone of another pitch than the last of them has started.
    await page.waitForFunction((n) => {
      const tones = window.verdanis.tones;
      let notes = 0;
      tones.forEach((t, i) => { if (i === 0 || t[0] !== tones[i - 1][0]) notes += 1; });
      return notes > n;
    }, first.length, {timeout: kSettleLimitMs}).catch(() => {});
    // A tone carried on by a new oscillator from the very end of the last one is heard as one.
    const heard = [];
    for (const [frequency, from, until] of await page.evaluate(() => window.verdanis.tones)) {
      const last = heard[heard.length - 1];
      if (last && last.frequency === frequency && last.until === from) last.until = until;
      else heard.push({frequency, from, until});
    }
    const wrongNotes = first.filter(([f, s], i) => !heard[i] || heard[i].frequency !== f ||
        heard[i].until === null || Math.abs(heard[i].until - heard[i].from - s) > 1e-6);
    check('the first notes sound at the runner\'s pitches for their lengths in units',
          first.length === 5 && !wrongNotes.length,
          `queued ${JSON.stringify(first)}, heard ${JSON.stringify(heard.slice(0, 5))}`);

    let endedBefore = 0;
    for (const step of steps) {
      if (step.name === 'menu-up-up') {
        // The menu has been silent for a while: the audio clock rests, and the click of the
        // next key must still be heard.
        const rested = await page.waitForFunction(() => window.verdanis.audio() === 'resting',
            null, {timeout: kSettleLimitMs}).then(() => true, () => false);
        check('the audio clock rests while nothing sounds', rested);
        endedBefore = await page.evaluate(() => window.verdanis.tonesEnded);
      }
      if (step.keys.includes('F10')) {
        await page.evaluate(([start, seconds]) => {
          const [y, mo, d, h, mi, s] = start.split(/[- :]/).map(Number);
          window.setLocalTimeForTest(new Date(y, mo - 1, d, h, mi, s).getTime() + seconds * 1000);
        }, [kRunnerStart, step.runnerTime]);
      }
      await pressAndCompare(page, step);

      if (step.name === 'menu-up-up') {
        const heard = await page.waitForFunction((n) => window.verdanis.tonesEnded > n,
            endedBefore, {timeout: kSettleLimitMs}).then(() => true, () => false);
        check('after the rest a tone plays to its end again', heard);
      }
      if (step.name === 'menu') {
        const size = await page.evaluate(() => {
          const r = document.getElementById('screen').getBoundingClientRect();
          return [r.width, r.height];
        });
        check('the screen is shown at 4:3, fitted to the window',
              Math.abs(size[0] * 3 - size[1] * 4) <= 4 && size[0] <= 1024 && size[0] >= 900,
              size.join(' x '));
        const covers = await screenCovers(page);
        check('no button lies over the screen at 1024 x 768', !covers.length, covers.join(', '));
        await page.click('#keyboard');
        const keysShown = await page.isVisible('#keys [data-key="Enter"]');
        const keysCover = await screenCovers(page);
        await page.click('#keyboard');
        check('the "Clavier" button shows the on-screen keys beside the screen, and hides them',
              keysShown && !keysCover.length && !await page.isVisible('#keys'),
              `shown: ${keysShown}, over the screen: ${keysCover.join(', ')}`);
      }
      if (step.name === 'menu-up-up') {
        await page.setViewportSize({width: 700, height: 420});
        await page.waitForTimeout(100);
        const canvas2 = await canvasDifferences(page, step);
        check('after the window shrinks the canvas still shows the screen, sharp', !canvas2, canvas2);
        const covers = await screenCovers(page);
        check('no button lies over the screen at 700 x 420', !covers.length, covers.join(', '));
        await page.keyboard.press('F11');
        const full = await page.waitForFunction(() => document.fullscreenElement !== null, null,
            {timeout: 5000}).then(() => true, () => false);
        check('F11 puts the page in full screen', full);
        await page.keyboard.press('F11');
        await page.setViewportSize({width: 1024, height: 768});
      }
      if (step.name === 'quit') {
        const prevented = await page.evaluate((keys) => {
          window.__prevented = {};
          window.addEventListener('keydown', (e) => { window.__prevented[e.key] = e.defaultPrevented; });
          return keys;
        }, kProgramKeys);
        for (const key of prevented) await page.keyboard.press(key === ' ' ? 'Space' : key);
        const seen = await page.evaluate(() => window.__prevented);
        const kept = kProgramKeys.filter((k) => seen[k] !== true);
        check('F1, F10, arrows, Tab, Backspace and space go to the program, not the browser',
              !kept.length, 'the browser got ' + kept.join(' '));
        const still = await settle(page, step);
        check('the quit question takes no key but O and N', !still.length, still.join(', '));
        const [download] = await Promise.all([page.waitForEvent('download'), page.click('#screenshot')]);
        const file = join(work, 'download.png');
        await download.saveAs(file);
        const saved = readPng(readFileSync(file));
        let wrong = saved.width === step.picture.width && saved.height === step.picture.height ? 0 : -1;
        for (let y = 0; wrong >= 0 && y < saved.height; y++) {
          const sy = Math.floor((2 * (y - 16) + 1) * 200 / 960);
          if (sy >= 0 && sy < 200 && step.masked.has(Math.floor(sy / 8))) continue;
          for (let x = 0; x < saved.width; x++) if (saved.at(x, y) !== step.picture.at(x, y)) wrong++;
        }
        check('the screenshot button saves the runner\'s picture of the screen (672 x 512)',
              wrong === 0 && /^verdanis-\d{4}-\d\d-\d\d-\d{6}\.png$/.test(download.suggestedFilename()),
              `${saved.width} x ${saved.height}, ${wrong} pixels differ, ${download.suggestedFilename()}`);
        const [again] = await Promise.all([
          page.waitForEvent('download', {timeout: 5000}).catch(() => null),
          page.keyboard.press('Control+F5'),
        ]);
        check('Ctrl+F5 saves a screenshot too', again !== null);
      }
    }

    await page.keyboard.press('o');
    const ended = await page.waitForFunction(() => window.verdanis.phase === 'ended', null,
        {timeout: kSettleLimitMs}).then(() => true, () => false);
    check('key O of the quit question ends the program with status 0',
          ended && await page.evaluate(() => window.verdanis.exitStatus) === 0);
    check('the page says the program has ended',
          await page.isVisible('#notice') && (await page.textContent('#notice')).includes('terminé'));
    const errors = problems.concat(await page.evaluate(() => window.verdanis.errors));
    check('no page error, console error or failed request', !errors.length, errors.join('; '));
    await page.close();

    await missingPictureWalk(browser, join(work, 'missing'));

    const tools = {check, headlessShots, pressAndCompare, openPage, screenCovers, serve, site, data};
    await filePageWalk(browser, join(work, 'file'), kWalk.slice(0, 3), tools);
    await offlineVisit(browser, join(work, 'offline'), kWalk.slice(0, 3), tools);
    await touchWalk(browser, join(work, 'touch'), tools);
    await randomKeysWalk(browser, `http://127.0.0.1:${server.address().port}/index.html`, tools);
  } finally {
    await browser.close();
    server.close();
    rmSync(work, {recursive: true, force: true});
  }
}

try {
  await main();
} catch (e) {
  check('the walk ran to its end', false, e.message.split('\n')[0]);
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
