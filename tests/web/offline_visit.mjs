// The served page once visited starts again with the network off, from what its service
// worker kept; back online, a file changed on the server reaches the next visit.
import { appendFileSync, cpSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const kDroppedPicture = 'MICRO4.DES';

async function waitReady(page) {
  return page.waitForFunction(() => ['ready', 'failed'].includes(window.verdanis.phase), null,
                              {timeout: 15000})
      .then(() => page.evaluate(() => window.verdanis.phase === 'ready'), () => false);
}

export async function offlineVisit(browser, work, firstSteps, t) {
  const copy = join(work, 'site');
  cpSync(t.site, copy, {recursive: true});
  const {shots} = t.headlessShots(work, firstSteps, t.data);
  const server = await t.serve(copy);
  try {
    const {page, problems} = await t.openPage(browser, `http://127.0.0.1:${server.address().port}/`);
    const kept = await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      return (await caches.keys()).some((name) => /^verdanis-[0-9a-f]+$/.test(name));
    });
    t.check('the served page keeps itself in a cache named after its build', kept);

    const install = await page.evaluate(async () => {
      const size = (src) => new Promise((done) => {
        const image = new Image();
        image.onload = () => done(`${image.naturalWidth}x${image.naturalHeight}`);
        image.onerror = () => done('none');
        image.src = src;
      });
      const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
      const icons = await Promise.all(manifest.icons.map(async (i) => [i.sizes, await size(i.src)]));
      return {display: manifest.display, icons,
              tab: await size(document.querySelector('link[rel=icon]').href)};
    });
    t.check('the page can be installed: a standalone manifest whose icons are the sizes it says, ' +
            'and a tab icon', install.display === 'standalone' && install.icons.length >= 2 &&
                install.icons.every(([said, real]) => said === real) && install.tab === '32x32',
            JSON.stringify(install));

    await page.context().setOffline(true);
    const started = await page.reload().then(() => waitReady(page), (e) => e.message);
    t.check('with the network off the page starts again', started === true,
            started === false ? await page.textContent('#notice') : started);
    if (started !== true) {
      await page.close();
      return;
    }
    t.check('with the network off the program still has its eighteen pictures',
            await page.evaluate(() => window.verdanis.filesFound) === 18);
    await page.keyboard.press('Enter');
    for (const step of shots) await t.pressAndCompare(page, step);
    const errors = problems.concat(await page.evaluate(() => window.verdanis.errors));
    t.check('offline: no page error, console error or failed request', !errors.length,
            errors.join('; '));

    // A change on the server: the page's script, and a picture gone from data/.
    await page.context().setOffline(false);
    appendFileSync(join(copy, 'page.js'), '\nwindow.verdanisChanged = true;\n');
    rmSync(join(copy, 'data', kDroppedPicture));
    const list = join(copy, 'data', 'index.txt');
    writeFileSync(list, readFileSync(list, 'utf8').split('\n')
        .filter((n) => n !== kDroppedPicture).join('\n'));
    await page.reload();
    await waitReady(page);
    const [changed, found] = await page.evaluate(
        () => [window.verdanisChanged === true, window.verdanis.filesFound]);
    t.check('back online, the next visit gets the changed page and the picture list of the server',
            changed && found === 17, `changed page: ${changed}, ${found} pictures`);
    await page.close();
  } finally {
    server.close();
  }
}
