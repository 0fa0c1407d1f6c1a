// verdanis.html, the one-file page, copied into a folder of its own outside the build (as onto
// a USB key) and opened from there as a file: it asks for nothing beyond itself, hands the
// program all the pictures it carries, and shows the runner's screens for the same keys.
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

// The lesson screen after the walk's first steps: the menu's first choice, the bean.
const kLesson = {name: 'bean', keys: ['Enter'], settle: 2.0};

export async function filePageWalk(browser, work, firstSteps, t) {
  const folder = join(work, 'CLE USB');
  mkdirSync(folder, {recursive: true});
  const file = join(folder, 'verdanis.html');
  copyFileSync(join(t.site, 'verdanis.html'), file);
  const {shots} = t.headlessShots(work, [...firstSteps, kLesson], t.data);

  const url = pathToFileURL(file).href;
  const {page, problems} = await t.openPage(browser, url);
  const asked = [];
  page.on('request', (r) => { if (r.url() !== url && !r.url().startsWith('data:')) asked.push(r.url()); });
  const ready = await page.waitForFunction(() => ['ready', 'failed'].includes(window.verdanis.phase))
      .then(() => page.evaluate(() => window.verdanis.phase === 'ready'));
  t.check('verdanis.html opened as a file is ready to start', ready,
          await page.textContent('#notice'));
  t.check('verdanis.html hands the program the eighteen pictures it carries',
          await page.evaluate(() => window.verdanis.filesFound) === 18);
  const tab = await page.evaluate(() => new Promise((done) => {
    const image = new Image();
    image.onload = () => done(`${image.naturalWidth}x${image.naturalHeight}`);
    image.onerror = () => done('none');
    image.src = document.querySelector('link[rel=icon]').href;
  }));
  t.check('verdanis.html carries its tab icon', tab === '32x32', tab);
  await page.keyboard.press('Enter');
  for (const step of shots) await t.pressAndCompare(page, step);
  t.check('verdanis.html asks for no file beside it', !asked.length, asked.join(' '));
  const errors = problems.concat(await page.evaluate(() => window.verdanis.errors));
  t.check('verdanis.html: no page error, console error or failed request', !errors.length,
          errors.join('; '));
  await page.close();

  // A copy cut short (a USB key pulled out too soon) says that it is, whatever it lost.
  const whole = readFileSync(file);
  for (const [what, keep] of [['in its program', 0.5], ['in its pictures', 0.99]]) {
    const cut = join(folder, `cut-${keep}.html`);
    writeFileSync(cut, whole.subarray(0, Math.floor(whole.length * keep)));
    const {page: damaged} = await t.openPage(browser, pathToFileURL(cut).href);
    const said = await damaged.waitForFunction(() => window.verdanis.phase === 'failed', null,
                                               {timeout: 10000})
        .then(() => damaged.textContent('#notice'), () => 'nothing');
    t.check(`verdanis.html cut short ${what} says the file is damaged`, said.includes('abîmé'),
            said);
    await damaged.close();
  }
}
