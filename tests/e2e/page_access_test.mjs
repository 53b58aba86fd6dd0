// The page that the host builds around the menu, used as visitors use it: with the keyboard
// alone, with reduced motion, on a touch screen, and with a screen reader's landmarks, current
// page and language. The turns that keyboard and touch give are compared with the pointer's.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { startBrowserTest } from './chromium.mjs';
import { readBlocks, readTransforms, settle } from './tower.mjs';

const HOST = process.env.TORRELUX_HOST;
const ARTIFACTS = process.env.TORRELUX_ARTIFACTS || tmpdir();

function host(...args) {
  const run = spawnSync(HOST, args, { encoding: 'utf8' });
  assert.equal(run.stderr, '', `torrelux ${args.join(' ')}`);
  assert.equal(run.status, 0);
}

async function open(context, site, prepare) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.errors = errors;
  await prepare?.(page);
  await page.goto(pathToFileURL(join(site, 'index.html')).href);
  await page.evaluate(() => document.fonts.ready);
  await settle(page);
  return page;
}

async function hover(page, block) {
  const box = await page.locator(`#block-${block} .front`).boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await turnedTo(page, block);
}

// Waits until the tower is turned about `block` and stands still.
async function turnedTo(page, block) {
  await page.waitForFunction((n) => document.querySelector(`#block-${n}`).getAttribute('data-transform') === '0', block);
  await settle(page);
}

const focusedLink = (page) => page.evaluate(() => document.activeElement.closest('.block')?.id ?? document.activeElement.tagName);

test('the published page for keyboard, touch, reduced motion and screen readers', async (t) => {
  assert.ok(HOST, 'TORRELUX_HOST names the torrelux program');
  const { browser, work } = await startBrowserTest(t, 'page');
  mkdirSync(ARTIFACTS, { recursive: true });

  // The default menu, as the host's page and as the plain one; and a project whose third item
  // links to the page itself and whose second and fourth link to another page.
  const defaultSite = join(work, 'default');
  const plainSite = join(work, 'plain');
  const projectSite = join(work, 'project');
  const project = join(work, 'Café.trlx');
  host('publish', '--quiet', '--out', defaultSite);
  host('publish', '--quiet', '--out', plainSite, '--plain');
  host('new', project);
  host('edit', project, '--font', 'Georgia', '--item', '1', '--text', '首页', '--item', '2', '--link', 'second.html',
    '--item', '3', '--link', './index.html', '--item', '4', '--link', 'second.html', '--title', 'Stored title');
  host('publish', project, '--quiet', '--out', projectSite, '--lang', 'zh-Hans', '--title', 'Start & <Ende>');
  writeFileSync(join(projectSite, 'second.html'), '<!DOCTYPE html><title>Second</title><p>Second page</p>\n');

  const desktop = browser.contexts()[0];

  await t.test('Tab to the fourth link turns the tower as hovering it does; leaving the menu is leaving it', async () => {
    const pointer = await open(desktop, defaultSite);
    await hover(pointer, 4);
    const hovered = await readTransforms(pointer);
    await pointer.mouse.move(2, 2);
    await settle(pointer);
    const leftAt4 = await readTransforms(pointer);
    await hover(pointer, 7);
    await pointer.mouse.move(2, 2);
    await settle(pointer);
    const leftAt7 = await readTransforms(pointer);

    const keys = await open(desktop, defaultSite);
    for (let i = 0; i < 4; ++i) await keys.keyboard.press('Tab');
    assert.equal(await focusedLink(keys), 'block-4');
    await turnedTo(keys, 4);
    assert.deepEqual(await readTransforms(keys), hovered);
    assert.deepEqual((await readBlocks(keys)).map((b) => b.distance), ['3', '2', '1', '0', '1', '2', '3']);
    const rings = await keys.evaluate(() => [3, 4].map((n) => {
      const style = getComputedStyle(document.querySelector(`#block-${n} .front`));
      return [style.outlineStyle, style.outlineColor, style.boxShadow];
    }));
    assert.deepEqual(rings, [['none', 'rgb(255, 255, 255)', 'none'],
      ['solid', 'rgb(255, 255, 255)', 'rgb(0, 0, 0) 0px 0px 0px 6px inset']]);
    await keys.screenshot({ path: join(ARTIFACTS, 'page-keyboard-focus-4.png') });

    await keys.keyboard.press('Escape');
    assert.equal(await focusedLink(keys), 'BODY');
    await settle(keys);
    assert.deepEqual(await readTransforms(keys), leftAt4);

    // On from where the focus was, to the last link and out of the menu.
    for (let i = 0; i < 3; ++i) await keys.keyboard.press('Tab');
    assert.equal(await focusedLink(keys), 'block-7');
    await turnedTo(keys, 7);
    await keys.keyboard.press('Tab');
    assert.notEqual(await focusedLink(keys), 'block-7');
    assert.ok(!(await keys.evaluate(() => document.querySelector('nav').contains(document.activeElement))));
    await settle(keys);
    assert.deepEqual(await readTransforms(keys), leftAt7);
    assert.deepEqual([...pointer.errors, ...keys.errors], []);
  });

  await t.test('with reduced motion the blocks take their places without a transition', async () => {
    // Changing a block's distance starts a transition, or none.
    const startsTransitions = (page) => page.evaluate(() => {
      const block = document.querySelector('#block-2');
      block.setAttribute('data-transform', '5');
      getComputedStyle(block).transform;
      return document.getAnimations().length;
    });
    const moving = await open(desktop, defaultSite);
    assert.ok((await startsTransitions(moving)) > 0, 'the default page turns its blocks with a transition');

    const calm = await open(desktop, defaultSite, (page) => page.emulateMedia({ reducedMotion: 'reduce' }));
    assert.equal(await calm.evaluate(() => getComputedStyle(document.querySelector('#block-1')).transitionProperty), 'none');
    assert.equal(await startsTransitions(calm), 0);
    await calm.locator('#block-4 .front').hover();
    await calm.waitForFunction(() => document.querySelector('#block-4').getAttribute('data-transform') === '0');
    assert.equal(await calm.evaluate(() => document.getAnimations().length), 0);
    assert.deepEqual((await readBlocks(calm)).map((b) => b.degrees), [9, 6, 3, 0, 3, 6, 9]);
    await calm.screenshot({ path: join(ARTIFACTS, 'page-reduced-motion-hover-4.png') });
  });

  await t.test('on a touch screen the first tap turns the tower and the second follows the link', async () => {
    const phone = await browser.newContext({ viewport: { width: 360, height: 640 }, hasTouch: true, isMobile: true });
    t.after(() => phone.close());
    const page = await open(phone, projectSite);
    const index = page.url();
    const linkColours = () => page.evaluate(() =>
      [3, 4].map((n) => getComputedStyle(document.querySelector(`#block-${n} a`)).color));

    await page.tap('#block-4 .front a');
    await turnedTo(page, 4);
    assert.equal(page.url(), index);
    const [other, tapped] = await linkColours();
    assert.equal(tapped, other, 'the tapped label keeps its colour');
    await page.screenshot({ path: join(ARTIFACTS, 'page-touch-first-tap-4.png') });

    // A tap on another block moves the turn there; only a second tap on the same block follows.
    await page.tap('#block-2 .front a');
    await turnedTo(page, 2);
    assert.equal(page.url(), index);
    await page.tap('#block-4 .front a');
    await turnedTo(page, 4);
    assert.equal(page.url(), index);
    await Promise.all([page.waitForURL(/second\.html$/), page.tap('#block-4 .front a')]);
    assert.deepEqual(page.errors, []);

    // A mouse click follows the link at once.
    const mouse = await open(desktop, projectSite);
    await Promise.all([mouse.waitForURL(/second\.html$/), mouse.click('#block-4 .front a')]);
  });

  await t.test('the link to the page being shown is the current page', async () => {
    const page = await open(desktop, projectSite);
    const current = await page.evaluate(() =>
      [...document.querySelectorAll('#cv_1 a')].map((a) => a.getAttribute('aria-current')));
    assert.deepEqual(current, [null, null, 'page', null, null, null, null]);
    assert.equal(await page.evaluate(() =>
      getComputedStyle(document.querySelector('#block-3 .label')).textDecorationLine), 'underline');
    const defaults = await open(desktop, defaultSite);
    assert.equal(await defaults.locator('[aria-current]').count(), 0, 'an empty link is no page');
  });

  await t.test('the page names its language and title, and the menu is a labelled landmark', async () => {
    const page = await open(desktop, projectSite);
    assert.deepEqual(await page.evaluate(() => [document.documentElement.lang, document.title]),
      ['zh-Hans', 'Start & <Ende>']);
    const landmark = page.getByRole('navigation', { name: 'Menu' });
    assert.equal(await landmark.count(), 1);
    assert.equal(await landmark.locator('#cv_1 > .block').count(), 7);
    assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector('#block-1 .label')).fontFamily),
      'Georgia, serif');
    await page.screenshot({ path: join(ARTIFACTS, 'page-project-zh.png') });

    const defaults = await open(desktop, defaultSite);
    assert.deepEqual(await defaults.evaluate(() => [document.documentElement.lang, document.title,
      getComputedStyle(document.querySelector('#block-1 .label')).fontFamily]), ['en', 'Torrelux menu', 'Arial, sans-serif']);
  });

  await t.test('the plain page holds the same texts of the module, without the host\'s page', () => {
    const page = readFileSync(join(defaultSite, 'index.html'), 'utf8');
    const plain = readFileSync(join(plainSite, 'index.html'), 'utf8');
    // The module's markup and script stand in both; only the host's page adds to them.
    const between = (text, start, end) => text.slice(text.indexOf(start), text.indexOf(end, text.indexOf(start)));
    const markup = between(plain, '<div id="cv_1"', '</div>\n</div>\n');
    const script = between(plain, '   function rotateBlock', '});\n</script>');
    assert.ok(markup.length > 1000 && script.length > 100);
    assert.ok(page.includes(markup) && page.includes(script));
    for (const hostOnly of ['<nav class="torrelux-menu"', 'torrelux-page', 'defer', ':not([data-transform])'])
      assert.ok(page.includes(hostOnly) && !plain.includes(hostOnly), hostOnly);
    assert.ok(plain.includes('<script src="jquery-1.12.4.min.js"></script>\n'));
    assert.deepEqual(readdirSync(plainSite).filter((f) => f.startsWith('torrelux-page')), []);
  });
});
