// A site that no one here wrote: the HTML reference that Debian's libpango1.0-doc ships (some 750
// pages in six folders, made by a documentation generator), copied to a temporary folder, gets
// the menu on every page in one command. The pages still parse in chromium with the menu in
// their body, each differs from the original only by the inserted menu and head links, every link of
// every inserted menu leads to a file from its page, each page the menu links to marks itself
// current, and a second run writes nothing.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { cpSync, existsSync, readFileSync, readdirSync, statSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { startBrowserTest } from './chromium.mjs';

const HOST = process.env.TORRELUX_HOST;
const REFERENCE = '/usr/share/doc/libpango1.0-doc/reference';

// The menu's page links, as the page picker writes them, and what they lead to.
const LINKS = [
  ['./Pango/index.html', 'Pango/index.html'],
  ['./PangoCairo/', 'PangoCairo/index.html'],
  ['./Pango/struct.FontDescription.html#description', 'Pango/struct.FontDescription.html'],
  ['./PangoOT/index.html?from=menu', 'PangoOT/index.html'],
  ['./PangoFc', 'PangoFc/index.html'],
];

function host(...args) {
  const run = spawnSync(HOST, args, { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  return run;
}

function pages(folder) {
  return readdirSync(folder, { recursive: true }).filter((name) => /\.html?$/i.test(name)).sort();
}

// The page without what the host inserts between its marks.
function withoutInserted(text) {
  return text.replace(/<!-- torrelux: head -->[\s\S]*?<!-- \/torrelux: head -->/g, '')
    .replace(/<!-- torrelux: menu (\d+) -->[\s\S]*?<!-- \/torrelux: menu \1 -->/g, '');
}

// Each file's inode and modification time.
function stamps(folder) {
  return Object.fromEntries(readdirSync(folder, { recursive: true }).map((name) => {
    const info = statSync(join(folder, name));
    return [name, `${info.ino}:${info.mtimeMs}`];
  }));
}

test('the menu on every page of a real documentation site', async (t) => {
  assert.ok(existsSync(REFERENCE), `${REFERENCE} is missing: scripts/setup installs libpango1.0-doc`);
  const { browser, work } = await startBrowserTest(t, 'real');
  const site = join(work, 'site');
  cpSync(REFERENCE, site, { recursive: true });
  const names = pages(site);
  assert.ok(names.length >= 200, `${names.length} pages`);
  const project = join(work, 'docs.trlx');
  host('new', project);
  const edits = LINKS.flatMap(([link], i) => ['--item', String(i + 1), '--link', link]);
  host('edit', project, ...edits, '--item', '6', '--link', 'https://docs.gtk.org/Pango/', '--item', '7', '--link', 'mailto:docs@example.com');

  const run = host('publish', project, '--into', site, '--at-body-start', '--quiet');
  assert.equal(run.stdout, `${site}: ${names.length} pages got the menu, 0 were unchanged, 0 were skipped, 0 have no placeholder\n`);
  assert.equal(run.stderr, '');

  await t.test('each page is the original with the menu and its head links', () => {
    for (const name of names) {
      const text = readFileSync(join(site, name), 'utf8');
      assert.equal(withoutInserted(text), readFileSync(join(REFERENCE, name), 'utf8'), name);
      assert.equal(text.match(/<!-- torrelux: /g).length, 2, name);
    }
  });

  await t.test('every link of every inserted menu and head leads to a file, and linked pages mark themselves', () => {
    for (const name of names) {
      const text = readFileSync(join(site, name), 'utf8');
      const inserted = text.match(/<!-- torrelux: head -->[\s\S]*?<!-- \/torrelux: head -->|<!-- torrelux: menu 1 -->[\s\S]*?<!-- \/torrelux: menu 1 -->/g).join('');
      for (const [, address] of inserted.matchAll(/(?:href|src)="([^"]*)"/g)) {
        if (/^(https?|mailto):/.test(address)) continue;
        const path = join(dirname(join(site, name)), address.split(/[?#]/)[0]);
        const file = existsSync(path) && statSync(path).isDirectory() ? join(path, 'index.html') : path;
        assert.ok(existsSync(file), `${name}: ${address}`);
      }
      const current = [...inserted.matchAll(/<a href="([^"]*)" aria-current="page"/g)].length;
      const linked = LINKS.filter(([, page]) => page === name).length;
      assert.equal(current, linked, name);
    }
  });

  // A browser is slow to open hundreds of pages; one in twenty, from every folder, shows the parse.
  // The pages' own search script fails at times to read its index (Debian ships it compressed);
  // no error comes from the menu's files.
  await t.test('the pages parse in chromium with the menu in their body', async () => {
    const page = await browser.contexts()[0].newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.stack));
    await page.route(/^https?:/, (route) => route.abort());
    for (const name of names.filter((_, i) => i % 20 === 0)) {
      await page.goto(pathToFileURL(join(site, name)).href, { waitUntil: 'load' });
      await page.waitForFunction(() => document.querySelector('#cv_1 > #block-7')?.getAttribute('data-transform') === '6');
      const found = await page.evaluate(() => ({
        blocks: document.querySelectorAll('body nav.torrelux-menu > #cv_1 > .block').length,
        links: document.querySelectorAll('head link[href*="torrelux/"]').length,
        title: document.title,
      }));
      assert.deepEqual(found, { blocks: 7, links: 3, title: readFileSync(join(REFERENCE, name), 'utf8').match(/<title>([^<]*)</)[1].replace('&ndash;', '\u2013') }, name);
    }
    assert.deepEqual(errors.filter((stack) => stack.includes('/torrelux/')), []);
  });

  await t.test('a second run writes nothing', () => {
    const before = stamps(site);
    const again = host('publish', project, '--into', site, '--at-body-start', '--quiet');
    assert.equal(again.stdout, `${site}: 0 pages got the menu, ${names.length} were unchanged, 0 were skipped, 0 have no placeholder\n`);
    assert.deepEqual(stamps(site), before);
  });
});
