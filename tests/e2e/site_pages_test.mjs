// Menus put into the existing pages of a site, in a real browser: the page's own elements look
// and behave as without the menu, two menus on one page turn on their own, the landmark has the
// tower's size, and in the repository's example site every menu link leads to a page, from every
// folder, which marks itself current.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { copyFileSync, cpSync, existsSync, mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { startBrowserTest } from './chromium.mjs';
import { settle } from './tower.mjs';

const HOST = process.env.TORRELUX_HOST;
const SOURCE = join(dirname(fileURLToPath(import.meta.url)), '..', '..');

function host(...args) {
  const run = spawnSync(HOST, args, { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  return run;
}

// A page with elements named as the menu's faces are, and a jQuery of its own.
const OWN_PAGE = `<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Own page</title>
<style>
  .own { width: 300px; }
  .own div { height: 20px; background: #EEE; color: #222; }
</style>
<script src="js/jquery.js"></script>
<script>window.pageJQuery = jQuery; jQuery.fn.pageOwn = true;</script>
</head>
<body>
<div class="own">
  <div class="block">block</div><div class="left">left</div><div class="top">top</div>
  <div class="side">side</div><div class="front">front</div><div class="right">right</div>
  <div class="back">back</div><div class="bottom">bottom</div><a href="#x">a link</a>
</div>
<div style="display:flex;gap:40px">
  <div data-torrelux="1"></div>
  <div data-torrelux="2"></div>
</div>
</body>
</html>
`;

const PROPERTIES = ['transform', 'color', 'backgroundColor', 'height', 'width', 'position', 'display', 'zIndex',
  'fontFamily', 'fontSize', 'lineHeight', 'textAlign', 'padding', 'margin', 'backfaceVisibility', 'transition'];

function ownStyles(page) {
  return page.evaluate((properties) => [...document.querySelectorAll('.own > *')].map((element) => {
    const style = getComputedStyle(element);
    return [element.className || element.tagName, ...properties.map((p) => style[p])];
  }), PROPERTIES);
}

function distances(page, menu) {
  return page.evaluate((id) => [...document.querySelectorAll(`#${id} > .block`)].map((b) => b.getAttribute('data-transform')), menu);
}

async function hover(page, selector) {
  const box = await page.locator(selector).boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
}

test('a menu put into a page leaves the page as it was', async (t) => {
  assert.ok(HOST, 'TORRELUX_HOST names the torrelux program');
  const { browser, work } = await startBrowserTest(t, 'into');
  const site = join(work, 'site');
  mkdirSync(join(site, 'js'), { recursive: true });
  copyFileSync(join(SOURCE, 'node_modules/jquery/dist/jquery.min.js'), join(site, 'js/jquery.js'));
  writeFileSync(join(site, 'index.html'), OWN_PAGE);
  const project = join(work, 'two.trlx');
  host('new', project);
  host('new', project, '--add');

  const page = await browser.contexts()[0].newPage();
  await page.setViewportSize({ width: 800, height: 900 });
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(pathToFileURL(join(site, 'index.html')).href);
  const before = await ownStyles(page);

  assert.equal(host('publish', project, '--into', site, '--quiet').stdout,
    `${site}: 1 page got the menu, 0 were unchanged, 0 were skipped, 0 have no placeholder\n`);
  await page.goto(pathToFileURL(join(site, 'index.html')).href);
  await page.waitForFunction(() => document.querySelector('#cv_2 > .block')?.getAttribute('data-transform') === '0');
  await settle(page);

  await t.test("the page's own elements keep their computed styles, and its jQuery", async () => {
    assert.deepEqual(await ownStyles(page), before);
    assert.equal(await page.evaluate(() => window.jQuery === window.pageJQuery && window.$ === window.pageJQuery), true);
    assert.equal(await page.evaluate(() => window.jQuery.fn.pageOwn), true);
  });

  await t.test('each landmark has the size of its tower', async () => {
    const sizes = await page.evaluate(() => [...document.querySelectorAll('nav.torrelux-menu')].map((nav) => {
      const tower = nav.firstElementChild.getBoundingClientRect();
      const box = nav.getBoundingClientRect();
      return [box.width, box.height, tower.width, tower.height];
    }));
    assert.deepEqual(sizes, [[200, 350, 200, 350], [200, 350, 200, 350]]);
  });

  await t.test('hovering the page\'s own block turns nothing; each menu turns on its own', async () => {
    await hover(page, '.own > .block');
    await page.mouse.move(5, 5);
    await hover(page, '.own > .front');
    assert.deepEqual(await distances(page, 'cv_1'), ['0', '1', '2', '3', '4', '5', '6']);
    assert.equal(await page.evaluate(() => document.querySelectorAll('.own [data-transform]').length), 0);

    await hover(page, '#cv_1 > #block-4 .front');
    await page.waitForFunction(() => document.querySelector('#cv_1 > #block-4').getAttribute('data-transform') === '0');
    assert.deepEqual(await distances(page, 'cv_1'), ['3', '2', '1', '0', '1', '2', '3']);
    assert.deepEqual(await distances(page, 'cv_2'), ['0', '1', '2', '3', '4', '5', '6']);
    await settle(page);
    const turns = await page.evaluate(() => [...document.querySelectorAll('#cv_1 > .block')].map((b) => {
      const m = new DOMMatrix(getComputedStyle(b).transform);
      return Math.round((Math.atan2(m.m31, m.m11) * 180) / Math.PI);
    }));
    assert.deepEqual(turns, [9, 6, 3, 0, 3, 6, 9]);
    assert.deepEqual(await ownStyles(page), before);
  });

  assert.deepEqual(errors, []);
});

test('in the example site every menu link leads to a page from every folder', async (t) => {
  const { browser, work } = await startBrowserTest(t, 'example');
  const site = join(work, 'site');
  cpSync(join(SOURCE, 'examples/site'), site, { recursive: true });
  const project = join(work, 'bakery.trlx');
  host('new', project);
  host('edit', project, '--item', '1', '--link', './index.html', '--item', '2', '--text', 'About', '--link', './about.html',
    '--item', '3', '--text', 'Blog', '--link', './blog/', '--item', '4', '--text', 'New oven',
    '--link', './blog/2026/new-oven.html?from=menu#top', '--item', '5', '--text', 'Team', '--link', './about.html#team');
  host('publish', project, '--into', site, '--quiet');

  const page = await browser.contexts()[0].newPage();
  const current = { 'index.html': 'Home', 'about.html': 'About', 'blog/index.html': 'Blog', 'blog/2026/new-oven.html': 'New oven' };
  for (const [name, label] of Object.entries(current)) {
    await page.goto(pathToFileURL(join(site, name)).href);
    const links = await page.evaluate(() => [...document.querySelectorAll('#cv_1 .front a')].map((a) => ({
      title: a.title, href: a.href, current: a.getAttribute('aria-current'),
      underlined: getComputedStyle(a.querySelector('.label')).textDecorationLine,
    })));
    for (const link of links.filter((l) => l.href.startsWith('file:'))) {
      const file = fileURLToPath(link.href.split(/[?#]/)[0]);
      assert.ok(existsSync(file.endsWith('/') ? join(file, 'index.html') : file), `${name}: ${link.title} -> ${link.href}`);
    }
    const marked = links.filter((l) => l.current === 'page').map((l) => l.title);
    assert.ok(marked.includes(label), `${name} marks ${marked}`);
    assert.equal(links.find((l) => l.title === label).underlined, 'underline');
  }
});
