// Writes the one-file page: the site's index.html with its style, its scripts, the program's
// WebAssembly, the tab icon and the pictures inside, so that it opens from a file (file://)
// in any folder with nothing beside it. The browser fetches nothing, starts no worker and
// imports no module: page.js reads the program and the pictures from the page itself.
//
//   node tools/web/pack_page.mjs SITE OUT.html
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [site, out] = process.argv.slice(2);
if (!site || !out) {
  console.error('usage: pack_page.mjs SITE OUT.html');
  process.exit(2);
}
const read = (name) => readFileSync(join(site, name));
const base64 = (bytes) => Buffer.from(bytes).toString('base64');

// A script's text inside the page: nothing in it may close the element.
function inline(text) {
  return text.replace(/<\/(script)/gi, '<\\/$1');
}

// The pictures: the files in the site's data/ (as in a folder on disk, one that is not there
// is missing for the program).
const names = readdirSync(join(site, 'data'), {withFileTypes: true})
    .filter((entry) => entry.isFile() && entry.name !== 'index.txt').map((entry) => entry.name)
    .sort();
const pictures = names.map((name) => [name, base64(read(join('data', name)))]);

let page = read('index.html').toString('utf8');
// Each line of index.html that names a file beside it, and what takes its place.
const replacements = [
  [/^<link rel="icon" .*$/m,
   `<link rel="icon" type="image/png" href="data:image/png;base64,${base64(read('icons/verdanis-32.png'))}">`],
  // page.js reads the program and the pictures from the page where this says so.
  [/^<link rel="apple-touch-icon" .*\n/m, '<meta name="verdanis-packed" content="1">\n'],
  [/^<link rel="manifest" .*\n/m, ''],
  [/^<link rel="stylesheet" href="page.css">$/m, () => `<style>\n${read('page.css')}</style>`],
  [/^<link rel="preload" .*\n/gm, ''],
  [/^<script src="verdanis.js" defer><\/script>\n/m, ''],
  [/^<script src="page.js" defer><\/script>\n/m, ''],
  // Scripts in place run as the page is read: page.js after the elements it uses, and first
  // of the rest, so that a copy of the file cut short still says so; it reads the program and
  // the pictures once the page has been read to its end.
  [/^<\/body>$/m, () => [
    `<script>\n${inline(read('page.js').toString('utf8'))}</script>`,
    `<script>\n${inline(read('verdanis.js').toString('utf8'))}\n</script>`,
    `<script type="application/octet-stream" id="packed-wasm">${base64(read('verdanis.wasm'))}</script>`,
    `<script type="application/json" id="packed-files">${JSON.stringify(pictures)}</script>`,
    '</body>'].join('\n')],
];
for (const [pattern, by] of replacements) {
  if (!pattern.test(page)) {
    console.error(`pack_page: index.html has no line for ${pattern}`);
    process.exit(1);
  }
  pattern.lastIndex = 0;
  page = page.replace(pattern, by);
}
writeFileSync(out, page);
console.log(`pack_page: ${out} (${Buffer.byteLength(page)} bytes, ${pictures.length} pictures)`);
