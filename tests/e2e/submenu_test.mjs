// The host's sub-menus on the published page, used as visitors use them: every link of a
// three-level menu reached with the pointer, the keyboard alone and a finger, on a wide window
// and a 320 pixel one, with reduced motion, and checked by axe-core.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { startBrowserTest } from './chromium.mjs';
import { settle } from './tower.mjs';

const HOST = process.env.TORRELUX_HOST;
const ARTIFACTS = process.env.TORRELUX_ARTIFACTS || tmpdir();
const AXE = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

function host(...args) {
  const run = spawnSync(HOST, args, { encoding: 'utf8' });
  assert.equal(run.status, 0, `torrelux ${args.join(' ')}: ${run.stderr}`);
  return run;
}

// The menu: seven blocks, two of them with children and grandchildren, 14 items in all, each
// with a page of its own. Dark blocks, so that the default white text reads on every one.
const ITEMS = [
  ['1', 'index.html'], ['2', 'about.html'], ['2.1', 'team.html'], ['2.1.1', 'ann.html'], ['2.1.2', 'bob.html'],
  ['2.2', 'jobs.html'], ['3', 'services.html'], ['3.1', 'design.html'], ['3.2', 'build.html'], ['3.2.1', 'tools.html'],
  ['4', 'products.html'], ['5', 'portfolio.html'], ['6', 'contact.html'], ['7', 'privacy.html'],
];
const CHILD_NAMES = { '2.1': 'Team', '2.1.1': 'Ann', '2.1.2': 'Bob', '2.2': 'Jobs', '3.1': 'Design', '3.2': 'Build',
  '3.2.1': 'Tools' };
const DARK = ['#0B5345', '#145A32', '#1B4F72', '#4A235A', '#6E2C00', '#78281F', '#17202A'];

function makeSite(work) {
  const project = join(work, 'menu.trlx');
  host('new', project);
  const edits = [];
  for (const [path, page] of ITEMS) {
    const colour = DARK[(Number(path.split('.')[0]) + path.length) % DARK.length];
    if (path.includes('.')) {
      edits.push('--add-child', path.slice(0, path.lastIndexOf('.')), CHILD_NAMES[path]);
    } else {
      edits.push('--item', path);
    }
    edits.push('--link', `./${page}`, '--colour', colour);
  }
  host('edit', project, ...edits);
  const site = join(work, 'site');
  const published = host('publish', project, '--out', site);
  assert.equal(published.stderr.includes('not shown'), false, published.stderr);
  for (const [path, page] of ITEMS) {
    if (page !== 'index.html') writeFileSync(join(site, page), `<!DOCTYPE html><title>${path}</title><p>${path}</p>\n`);
  }
  const bare = join(work, 'bare');
  host('publish', project, '--quiet', '--no-submenus', '--out', bare);
  return { site, bare };
}

async function open(context, site, prepare) {
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await prepare?.(page);
  await page.goto(pathToFileURL(join(site, 'index.html')).href);
  await page.evaluate(() => document.fonts.ready);
  await settle(page);
  return page;
}

// The element that shows the item at `path`: a block's front face, or a sub-menu's link.
const shownAs = (path) => (path.includes('.') ? `#cv_1-item-${path.replaceAll('.', '-')} > a` : `#block-${path} .front a`);
const listOf = (path) => `#cv_1-sub-${path.replaceAll('.', '-')}`;
const expanded = (page, path) => page.getAttribute(`[aria-controls="cv_1-sub-${path.replaceAll('.', '-')}"]`, 'aria-expanded');

// Moves the pointer onto the item at `path` the way a visitor would, through its parents, and
// returns the link that a click there would follow.
async function pointAt(page, path) {
  const parts = path.split('.');
  for (let depth = 1; depth <= parts.length; ++depth) {
    const step = parts.slice(0, depth).join('.');
    const box = await page.locator(shownAs(step)).boundingBox();
    assert.ok(box, `${step} is shown`);
    // In one move, as a pointer that passes over no other block on its way.
    await page.mouse.move(box.x + Math.min(20, box.width / 2), box.y + box.height / 2);
    if (depth < parts.length) await page.waitForSelector(`${listOf(step)}:not([hidden])`);
  }
  await settle(page);
  const box = await page.locator(shownAs(path)).boundingBox();
  return page.evaluate(([x, y]) => document.elementFromPoint(x, y)?.closest('a')?.getAttribute('href') ?? null,
    [box.x + Math.min(20, box.width / 2), box.y + box.height / 2]);
}

// Moves the pointer off the menu and waits until every sub-menu has closed.
async function leave(page) {
  const { width, height } = page.viewportSize();
  await page.mouse.move(width - 5, height - 5);
  await page.waitForFunction(() => document.querySelectorAll('nav ul:not([hidden])').length === 0);
}

// Whether every link that shows lies inside the window, and the page is no wider than it.
const insideWindow = (page) => page.evaluate(() => {
  const width = document.documentElement.clientWidth;
  const outside = [...document.querySelectorAll('nav a, nav button')]
    .filter((e) => e.checkVisibility())
    .map((e) => [e.textContent.trim(), e.getBoundingClientRect()])
    .filter(([, box]) => box.left < 0 || box.right > width)
    .map(([name, box]) => `${name}: ${Math.round(box.left)}..${Math.round(box.right)}`);
  return { outside, scrollWidth: document.documentElement.scrollWidth, width };
});

test('sub-menus for the pointer, the keyboard, touch, narrow windows and reduced motion', async (t) => {
  assert.ok(HOST, 'TORRELUX_HOST names the torrelux program');
  const { browser, work } = await startBrowserTest(t, 'submenu');
  mkdirSync(ARTIFACTS, { recursive: true });
  const { site, bare } = makeSite(work);
  const desktop = browser.contexts()[0];

  await t.test('all 14 links are reached with the pointer; leaving closes the sub-menus after a moment', async () => {
    const page = await open(desktop, site);
    assert.equal(await page.locator('nav a').count(), 14);
    for (const [path, target] of ITEMS) assert.equal(await pointAt(page, path), `./${target}`, path);
    assert.equal(await pointAt(page, '2.1.2'), './bob.html');
    await page.screenshot({ path: join(ARTIFACTS, 'submenu-hover-2.1.png') });
    assert.equal(await page.getAttribute(listOf('2.1'), 'data-place'), 'right');

    // The pointer leaves: the lists stay for a moment, then close.
    const timing = page.evaluate(() => new Promise((resolve) => {
      const list = document.getElementById('cv_1-sub-2');
      let left = 0;
      document.getElementById('block-2').addEventListener('mouseleave', () => { left = performance.now(); });
      new MutationObserver(() => { if (list.hidden) resolve({ left, closed: performance.now() }); })
        .observe(list, { attributes: true, attributeFilter: ['hidden'] });
    }));
    await page.mouse.move(790, 590, { steps: 2 });
    const { left, closed } = await timing;
    assert.ok(left > 0 && closed - left >= 300, `closed ${closed - left} ms after the pointer left`);
    assert.equal(await page.locator('nav ul:not([hidden])').count(), 0);
    assert.deepEqual(page.errors, []);

    await Promise.all([page.waitForURL(/ann\.html$/), (async () => {
      await pointAt(page, '2.1.1');
      await page.mouse.down();
      await page.mouse.up();
    })()]);
  });

  await t.test('the keyboard reaches every link in menu order; Enter opens, Escape closes, the focus stays', async () => {
    const page = await open(desktop, site);
    const reached = [];
    for (let i = 0; i < 40; ++i) {
      await page.keyboard.press('Tab');
      const focused = await page.evaluate(() => {
        const e = document.activeElement;
        if (!e.closest('nav')) return null;
        return e.tagName === 'A' ? e.getAttribute('href') : `button ${e.getAttribute('aria-controls')}`;
      });
      if (focused === null) break;
      reached.push(focused);
    }
    assert.deepEqual(reached.filter((r) => !r.startsWith('button')), ITEMS.map(([, target]) => `./${target}`));
    // Each list's button comes after its item's link, before the list's links.
    assert.deepEqual(reached.slice(1, 5), ['./about.html', 'button cv_1-sub-2', './team.html', 'button cv_1-sub-2-1']);

    // Back into the grandchildren of 2.1, then out again with Escape, a level at a time.
    const focusedName = () => page.evaluate(() => {
      const e = document.activeElement;
      return e === document.body ? 'nothing' : `${e.tagName} ${e.getAttribute('aria-controls') ?? e.getAttribute('href')}`;
    });
    await page.focus(shownAs('2'));
    for (let i = 0; i < 4; ++i) await page.keyboard.press('Tab');
    assert.equal(await focusedName(), 'A ./ann.html');
    await page.keyboard.press('Escape');
    assert.equal(await focusedName(), 'BUTTON cv_1-sub-2-1');
    assert.equal(await expanded(page, '2.1'), 'false');
    assert.equal(await expanded(page, '2'), 'true');
    await page.keyboard.press('Enter');
    assert.equal(await expanded(page, '2.1'), 'true');
    await page.keyboard.press('Enter');
    assert.equal(await expanded(page, '2.1'), 'false');
    await page.keyboard.press('Escape');
    assert.equal(await focusedName(), 'BUTTON cv_1-sub-2');
    assert.equal(await expanded(page, '2'), 'false');
    // Closed, the list is passed over; the focus coming back opens it, and Enter closes and
    // opens it.
    await page.keyboard.press('Tab');
    assert.equal(await focusedName(), 'A ./services.html');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focusedName(), 'BUTTON cv_1-sub-2');
    assert.equal(await expanded(page, '2'), 'true');
    await page.keyboard.press('Enter');
    assert.equal(await expanded(page, '2'), 'false');
    await page.keyboard.press('Enter');
    assert.equal(await expanded(page, '2'), 'true');
    await page.keyboard.press('Tab');
    assert.equal(await focusedName(), 'A ./team.html');
    assert.deepEqual(page.errors, []);
  });

  await t.test('on a touch screen the first tap opens and the second follows; a tap elsewhere closes', async () => {
    const phone = await browser.newContext({ viewport: { width: 360, height: 640 }, hasTouch: true, isMobile: true });
    t.after(() => phone.close());
    const page = await open(phone, site);
    const index = page.url();
    await page.tap(shownAs('2'));
    await page.waitForSelector(`${listOf('2')}:not([hidden])`);
    assert.equal(page.url(), index);
    assert.equal(await page.getAttribute(listOf('2'), 'data-place'), 'below');
    await page.tap(shownAs('2.1'));
    await page.waitForSelector(`${listOf('2.1')}:not([hidden])`);
    assert.equal(page.url(), index);
    await page.screenshot({ path: join(ARTIFACTS, 'submenu-touch-2.1.png') });
    await page.touchscreen.tap(340, 620);
    await page.waitForSelector(`${listOf('2')}[hidden]`, { state: 'attached' });
    assert.equal(await expanded(page, '2'), 'false');

    await page.tap(shownAs('2'));
    await page.tap(shownAs('2.1'));
    await Promise.all([page.waitForURL(/team\.html$/), page.tap(shownAs('2.1'))]);
    const again = await open(phone, site);
    await again.tap(shownAs('3'));
    await Promise.all([again.waitForURL(/design\.html$/), again.tap(shownAs('3.1'))]);
    assert.deepEqual([...page.errors, ...again.errors], []);
  });

  await t.test('at 320 pixels the sub-menus open below their block and nothing leaves the window', async () => {
    const narrow = await browser.newContext({ viewport: { width: 320, height: 640 } });
    t.after(() => narrow.close());
    const page = await open(narrow, site);
    for (const path of ['2.1.2', '3.2.1']) {
      await leave(page);
      assert.equal(await pointAt(page, path), `./${ITEMS.find(([p]) => p === path)[1]}`);
      const parent = path.split('.')[0];
      assert.equal(await page.getAttribute(listOf(parent), 'data-place'), 'below');
      const fit = await insideWindow(page);
      assert.deepEqual(fit.outside, [], path);
      assert.ok(fit.scrollWidth <= fit.width, `the page is ${fit.scrollWidth} pixels wide`);
    }
    await page.screenshot({ path: join(ARTIFACTS, 'submenu-320.png') });
  });

  await t.test('axe-core finds no violations, with the sub-menus closed and open', async () => {
    const page = await open(desktop, site);
    await page.addScriptTag({ path: AXE });
    // The WCAG rules: the page is the menu alone, with no main content and no heading of its
    // own, which the best-practice rules ask of a whole page.
    const violations = () => page.evaluate(async () => (await window.axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] },
    })).violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`));
    assert.deepEqual(await violations(), []);
    await pointAt(page, '2.1.1');
    assert.deepEqual(await violations(), []);
    await page.focus(shownAs('3.2'));
    assert.deepEqual(await violations(), []);
  });

  await t.test('with reduced motion a sub-menu opens without an animation', async () => {
    const animation = (page) => page.evaluate((list) => getComputedStyle(document.querySelector(list)).animationName,
      listOf('2'));
    const moving = await open(desktop, site);
    const started = moving.evaluate(() => new Promise((resolve) =>
      document.addEventListener('animationstart', (event) => resolve(event.animationName))));
    await moving.hover(shownAs('2'));
    assert.equal(await started, 'torrelux-submenu-open');
    assert.equal(await animation(moving), 'torrelux-submenu-open');
    const calm = await open(desktop, site, (page) => page.emulateMedia({ reducedMotion: 'reduce' }));
    await calm.hover(shownAs('2'));
    await calm.waitForSelector(`${listOf('2')}:not([hidden])`);
    assert.equal(await animation(calm), 'none');
    assert.equal(await calm.evaluate(() => document.getAnimations().filter((a) => a.animationName).length), 0);
  });

  await t.test('without sub-menus the page is the one of the module\'s texts alone', () => {
    const page = readFileSync(join(site, 'index.html'), 'utf8');
    const start = page.indexOf('<div class="torrelux-submenus"');
    const end = page.indexOf('</nav>\n');
    assert.ok(start > 0 && end > start);
    const without = (page.slice(0, start) + page.slice(end))
      .replace('<link rel="stylesheet" href="torrelux-submenu.css">\n', '')
      .replace('<script src="torrelux-submenu.js" defer></script>\n', '');
    assert.equal(without, readFileSync(join(bare, 'index.html'), 'utf8'));
    assert.equal(existsSync(join(bare, 'torrelux-submenu.js')), false);
  });
});
