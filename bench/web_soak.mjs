// The browser version for a long time: random keys (those the program reads, never O) for
// MINUTES (default 10) in headless Chromium, and each minute the page's JS heap after a
// garbage collection and whether anything went wrong.
// Ends with the heap at the start and at the end.
//
//   scripts/build-web.sh && node bench/web_soak.mjs [--minutes N] [--site build/web]
import { resolve } from 'node:path';
import { chromium, launchOptions, pressRandomKeys, serve } from '../tests/web/page_host.mjs';

function argument(name, fallback) {
  const at = process.argv.indexOf('--' + name);
  return at > 0 ? process.argv[at + 1] : fallback;
}
const minutes = Number(argument('minutes', '10'));
const site = resolve(argument('site', 'build/web'));
const browserPath = argument('chromium', process.env.CHROMIUM || '/usr/bin/chromium');

const server = await serve(site);
const browser = await chromium.launch(launchOptions(browserPath));
const page = await browser.newPage({viewport: {width: 1024, height: 768}});
const problems = [];
page.on('pageerror', (e) => problems.push('page error: ' + e.message));
page.on('console', (m) => { if (m.type() === 'error') problems.push('console: ' + m.text()); });
const cdp = await page.context().newCDPSession(page);
const heap = async () => {
  await cdp.send('HeapProfiler.collectGarbage');
  const {usedSize} = await cdp.send('Runtime.getHeapUsage');
  return usedSize;
};
const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;

await page.goto(`http://127.0.0.1:${server.address().port}/index.html`);
await page.waitForFunction(() => window.verdanis.phase === 'ready');
await page.keyboard.press('Enter');
await page.waitForTimeout(2000);
const start = await heap();
console.log(`start: JS heap ${kib(start)}`);
let keys = 0;
for (let minute = 1; minute <= minutes; minute++) {
  keys += await pressRandomKeys(page, 60000, minute);
  const phase = await page.evaluate(() => window.verdanis.phase);
  console.log(`minute ${minute}: ${keys} keys, JS heap ${kib(await heap())}, program ${phase}, ` +
              `${problems.length} problems`);
}
const end = await heap();
console.log(`JS heap: ${kib(start)} at the start, ${kib(end)} at the end after ${minutes} minutes`);
if (problems.length) console.log('problems: ' + problems.slice(0, 5).join('; '));
await browser.close();
server.close();
process.exit(problems.length ? 1 : 0);
