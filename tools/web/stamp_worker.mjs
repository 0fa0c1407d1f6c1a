// Writes into a built site's service worker (SITE/sw.js) the build's version, a digest of every
// file of the site, and the files it keeps besides the pictures: the page, the program and the
// icons. A site built anew with anything changed so gets a new cache, and the old one is dropped.
//
//   node tools/web/stamp_worker.mjs SITE
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';

const kWorker = 'sw.js';
// Not kept: the one-file page is opened as a file, and the pictures follow data/index.txt.
const kNotKept = new Set([kWorker, 'verdanis.html']);
const kLine = /^const kBuild = \{.*\};$/m;

function filesUnder(dir) {
  return readdirSync(dir, {withFileTypes: true}).flatMap((entry) => {
    const path = join(dir, entry.name);
    return entry.isDirectory() ? filesUnder(path) : [path];
  });
}

const site = process.argv[2];
if (!site) {
  console.error('usage: stamp_worker.mjs SITE');
  process.exit(2);
}
const names = filesUnder(site).map((path) => relative(site, path)).sort();
const digest = createHash('sha256');
for (const name of names.filter((n) => n !== kWorker)) {
  digest.update(name + '\0');
  digest.update(readFileSync(join(site, name)));
}
const version = digest.digest('hex').slice(0, 16);
const kept = ['./'].concat(names.filter((n) => !kNotKept.has(n) && !n.startsWith('data/')));

const worker = readFileSync(join(site, kWorker), 'utf8');
if (!kLine.test(worker)) {
  console.error(`stamp_worker: ${kWorker} has no kBuild line`);
  process.exit(1);
}
writeFileSync(join(site, kWorker), worker.replace(
    kLine, `const kBuild = ${JSON.stringify({version, files: kept})};`));
console.log(`stamp_worker: version ${version}, ${kept.length} files kept besides the pictures`);
