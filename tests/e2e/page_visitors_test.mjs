// The published page for every visitor: a screen reader hears each link by its label and the
// blocks as a list of links, right-to-left labels read right to left, the current page is found
// whatever query or fragment the address has, inline SVG icons and the focus ring stay visible
// in forced colours, and axe-core finds nothing on the default page.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { startBrowserTest } from './chromium.mjs';
import { settle } from './tower.mjs';

const HOST = process.env.TORRELUX_HOST;
const AXE = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const HEBREW = '\u05DE\u05D5\u05E6\u05E8\u05D9\u05DD \u05D7\u05D3\u05E9\u05D9\u05DD';  // "new products"

function host(...args) {
  const run = spawnSync(HOST, args, { encoding: 'utf8' });
  assert.equal(run.status, 0, `torrelux ${args.join(' ')}: ${run.stderr}`);
}

test('the page for screen readers, right-to-left labels, forced colours and axe-core', async (t) => {
  assert.ok(HOST, 'TORRELUX_HOST names the torrelux program');
  const { browser, work } = await startBrowserTest(t, 'visitors');
  const context = browser.contexts()[0];
  const defaultSite = join(work, 'default');
  const svgSite = join(work, 'svg');
  const projectSite = join(work, 'project');
  const project = join(work, 'menu.trlx');
  host('publish', '--quiet', '--out', defaultSite);
  host('publish', '--quiet', '--inline-svg', '--out', svgSite);
  host('new', project);
  host('edit', project, '--item', '1', '--text', HEBREW, '--item', '3', '--link', './index.html');
  host('publish', project, '--quiet', '--out', projectSite);

  const open = async (site, address = '') => {
    const page = await context.newPage();
    await page.goto(pathToFileURL(join(site, 'index.html')).href + address);
    await page.evaluate(() => document.fonts.ready);
    await settle(page);
    return page;
  };

  await t.test('each link is named by its label alone, and the blocks are a list of links', async () => {
    for (const site of [defaultSite, svgSite]) {
      const page = await open(site);
      const cdp = await context.newCDPSession(page);
      const { nodes } = await cdp.send('Accessibility.getFullAXTree');
      const named = (role) => nodes.filter((n) => !n.ignored && n.role?.value === role).map((n) => n.name?.value ?? '');
      assert.deepEqual(named('link'), ['Home', 'About', 'Services', 'Products', 'Portfolio', 'Contact', 'Privacy Policy'], site);
      assert.equal(named('list').length, 1, site);
      assert.equal(named('listitem').length, 7, site);
      await page.close();
    }
  });

  await t.test('a right-to-left label reads in its own direction', async () => {
    const page = await open(projectSite);
    const directions = await page.evaluate(() =>
      [...document.querySelectorAll('#cv_1 .label')].slice(0, 2).map((label) => label.matches(':dir(rtl)')));
    assert.deepEqual(directions, [true, false]);
    await page.close();
  });

  await t.test('the link to the page shown is current whatever its query and fragment', async () => {
    for (const address of ['', '?from=mail', '?from=mail#top', '#top']) {
      const page = await open(projectSite, address);
      const current = await page.evaluate(() =>
        [...document.querySelectorAll('#cv_1 a')].map((a) => a.getAttribute('aria-current')));
      assert.deepEqual(current, [null, null, 'page', null, null, null, null], address);
      await page.close();
    }
  });

  await t.test('in forced colours inline SVG icons and the focus ring take the system\'s colours', async () => {
    const page = await open(svgSite);
    await page.emulateMedia({ forcedColors: 'active' });
    const seen = await page.evaluate(() => {
      const front = document.querySelector('#block-2 .front');
      const text = getComputedStyle(front.querySelector('a')).color;
      return { fill: getComputedStyle(front.querySelector('svg')).fill, background: getComputedStyle(front).backgroundColor, text };
    });
    assert.notEqual(seen.fill, seen.background);
    assert.equal(seen.fill, seen.text, 'the icon takes the text\'s system colour');
    await page.keyboard.press('Tab');
    const ring = await page.evaluate(() => {
      const front = document.activeElement.closest('.front');
      const style = getComputedStyle(front);
      return { width: style.outlineWidth, style: style.outlineStyle, colour: style.outlineColor, background: style.backgroundColor };
    });
    assert.equal(ring.style, 'solid');
    assert.equal(ring.width, '3px');
    assert.notEqual(ring.colour, ring.background);
    await page.close();
  });

  await t.test('axe-core finds no violation and no contrast to review on the default page', async () => {
    const page = await open(defaultSite);
    await page.addScriptTag({ path: AXE });
    const results = await page.evaluate(async () => {
      const run = await window.axe.run(document, {
        runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] },
      });
      const list = (items) => items.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`);
      return { violations: list(run.violations), contrast: list(run.incomplete.filter((i) => i.id === 'color-contrast')) };
    });
    assert.deepEqual(results, { violations: [], contrast: [] });
    await page.close();
  });
});
