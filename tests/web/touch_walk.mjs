// The page on a touch screen, as a tablet held either way: the on-screen keys show beside no
// part of the picture, each tap sends its key, and a tap on the screen is the space bar. The
// walk opens the hypogeal lesson from the menu (↓ then Entrée), comes back, opens the roots and
// goes on from the root-functions page with a tap on the screen.
import { mkdirSync } from 'node:fs';

const kOrientations = [['landscape', 1024, 768], ['portrait', 768, 1024]];
// ' ' is a tap on the screen itself; the other keys are the on-screen keys'.
const kWalk = [
  {name: 'opening', keys: [], settle: 2.0},
  {name: 'title', keys: [' '], settle: 3.0},
  {name: 'menu', keys: [' '], settle: 2.0},
  {name: 'pea', keys: ['ArrowDown', 'Enter'], settle: 2.0},
  {name: 'pea-diagram', keys: ['ArrowRight', 'Enter'], settle: 2.0},
  {name: 'menu-after-pea', keys: ['ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'Enter'],
   settle: 2.0},
  {name: 'plant-parts', keys: ['ArrowDown', 'ArrowDown', 'Enter'], settle: 2.0},
  {name: 'root-functions', keys: ['s'], settle: 2.0},
  {name: 'root-forms', keys: [' '], settle: 3.0},
];

export async function touchWalk(browser, work, t) {
  mkdirSync(work, {recursive: true});
  const {shots} = t.headlessShots(work, kWalk, t.data);
  const server = await t.serve(t.site);
  try {
    for (const [orientation, width, height] of kOrientations) {
      await walkHeld(browser, `http://127.0.0.1:${server.address().port}/`, orientation,
                     {width, height}, shots, t);
    }
  } finally {
    server.close();
  }
}

async function walkHeld(browser, url, orientation, viewport, shots, t) {
  const {page, problems} = await t.openPage(browser, url, {viewport, hasTouch: true, isMobile: true});
  const tap = (key) => page.tap(key === ' ' ? '#stage' : `#keys [data-key="${key}"]`);
  t.check(`${orientation}: the on-screen keys show on a touch screen`,
          await page.isVisible('#keys [data-key="ArrowDown"]'));
  await page.waitForFunction(() => window.verdanis.phase === 'ready');
  await page.tap('#stage');  // the start
  for (const step of shots) {
    await t.pressAndCompare(page, step, tap);
    if (step.name !== 'menu') continue;
    const covers = await t.screenCovers(page);
    const size = await page.evaluate(() => {
      const r = document.getElementById('screen').getBoundingClientRect();
      return [r.width, r.height];
    });
    t.check(`${orientation}: the keys and buttons lie beside the screen, shown at 4:3`,
            !covers.length && Math.abs(size[0] * 3 - size[1] * 4) <= 4 &&
                size[0] >= 0.8 * viewport.width,
            `${covers.join(', ')} over a ${size.join(' x ')} screen`);
  }
  const sound = await page.evaluate(() => [window.verdanis.tonesEnded, window.verdanis.audio()]);
  t.check(`${orientation}: the first tap unlocked the sound`,
          sound[0] > 0 && ['running', 'resting'].includes(sound[1]), sound.join(', '));
  const errors = problems.concat(await page.evaluate(() => window.verdanis.errors));
  t.check(`${orientation}: no page error, console error or failed request`, !errors.length,
          errors.join('; '));
  await page.close();
}
