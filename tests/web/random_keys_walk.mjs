// The page under a minute of random keys (browser_test.mjs runs it).
import { pressRandomKeys } from './page_host.mjs';

// A minute of random keys, with the audio clock held by the browser part way (as when the
// sound device goes): no error on the page, the program still running, and sound again once
// the page has its clock back.
export async function randomKeysWalk(browser, url, {check}) {
  const page = await browser.newPage({viewport: {width: 1024, height: 768}});
  const problems = [];
  page.on('pageerror', (e) => problems.push('page error: ' + e.message));
  page.on('console', (m) => { if (m.type() === 'error') problems.push('console: ' + m.text()); });
  await page.addInitScript(() => {
    const Real = window.AudioContext;
    window.AudioContext = class extends Real {
      constructor(...args) { super(...args); window.audioClockForTest = this; }
    };
  });
  await page.goto(url);
  await page.waitForFunction(() => window.verdanis.phase === 'ready');
  await page.keyboard.press('Enter');
  let endedAtHold = null;
  const pressed = await pressRandomKeys(page, 60000, 20, async (elapsed) => {
    if (endedAtHold === null && elapsed > 20000) {
      endedAtHold = await page.evaluate(() => {
        if (window.audioClockForTest) window.audioClockForTest.suspend();
        return window.verdanis.tonesEnded;
      });
    }
  });
  // The menus click at Enter: a tone to hear once the clock runs again.
  let heard = false;
  for (let i = 0; i < 20 && !heard; i++) {
    await page.keyboard.press('Enter');
    await page.waitForTimeout(300);
    heard = await page.evaluate((before) => window.verdanis.tonesEnded > before, endedAtHold);
  }
  const status = await page.evaluate(() => ({phase: window.verdanis.phase,
                                             errors: window.verdanis.errors}));
  check(`${pressed} random keys in a minute leave the program running`, status.phase === 'running',
        status.phase);
  check('sound comes back after the browser held the audio clock', heard);
  const errors = problems.concat(status.errors);
  check('no page error or console error under random keys', !errors.length, errors.join('; '));
  await page.close();
}

