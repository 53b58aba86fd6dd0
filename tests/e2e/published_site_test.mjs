// The published default menu in a real browser: the host publishes a site, chromium opens its
// page, and the test reads the blocks, their computed 3D turns and stacking, hovers a block and
// checks that the icons are drawn with the Font Awesome font.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { startBrowserTest } from './chromium.mjs';
import { readBlocks, settle } from './tower.mjs';

const HOST = process.env.TORRELUX_HOST;
const ARTIFACTS = process.env.TORRELUX_ARTIFACTS || tmpdir();

const ITEMS = [
  ['Home', 'home'], ['About', 'user'], ['Services', 'gears'], ['Products', 'picture-o'],
  ['Portfolio', 'briefcase'], ['Contact', 'envelope'], ['Privacy Policy', 'lock'],
];

test('the published default menu turns its blocks in a real browser', async (t) => {
  assert.ok(HOST, 'TORRELUX_HOST names the torrelux program');
  const { browser, work } = await startBrowserTest(t, 'site');
  const site = join(work, 'site');

  const run = spawnSync(HOST, ['publish', '--quiet', '--out', site], { encoding: 'utf8' });
  assert.equal(run.stderr, '');
  assert.equal(run.status, 0);
  assert.equal(run.stdout, `published ${site}/index.html\n`);

  const context = browser.contexts()[0];
  const page = await context.newPage();
  await page.setViewportSize({ width: 480, height: 460 });
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(pathToFileURL(join(site, 'index.html')).href);
  await page.evaluate(() => document.fonts.ready);
  await settle(page);
  mkdirSync(ARTIFACTS, { recursive: true });
  await page.screenshot({ path: join(ARTIFACTS, 'published-site.png') });

  await t.test('seven blocks in menu order with their links, titles, icons and labels', async () => {
    const blocks = await page.evaluate(() =>
      [...document.querySelector('#cv_1').children].map((block) => ({
        id: block.id,
        className: block.className,
        faces: [...block.children].map((face) => face.className),
        href: block.querySelector('.front a')?.getAttribute('href'),
        title: block.querySelector('.front a')?.title,
        icon: block.querySelector('.front i')?.className,
        label: block.querySelector('.front .label')?.textContent,
      })));
    assert.deepEqual(blocks, ITEMS.map(([label, icon], i) => ({
      id: `block-${i + 1}`,
      className: 'block',
      faces: ['side front', 'side left', 'side right', 'side back', 'side top', 'side bottom'],
      href: '',
      title: label,
      icon: `fa fa-${icon}`,
      label,
    })));
  });

  await t.test('after load the tower turns away from the first block', async () => {
    const blocks = await readBlocks(page);
    assert.deepEqual(blocks.map((b) => b.distance), ['0', '1', '2', '3', '4', '5', '6']);
    assert.deepEqual(blocks.map((b) => b.degrees), [0, 3, 6, 9, 12, 15, 18]);
    assert.ok(blocks.every((b) => b.aboutVertical), JSON.stringify(blocks));
    assert.deepEqual(blocks.map((b) => b.zIndex), ['1', '2', '3', '4', '3', '2', '1']);
  });

  await t.test('block colours: the sides darker than the front', async () => {
    const colours = await page.evaluate(() => ['.front', '.left', '.right', '.top'].map(
      (face) => getComputedStyle(document.querySelector(`#block-1 ${face}`)).backgroundColor));
    // The readable palette's first block, #107461, with its sides at 192/255 of it.
    assert.deepEqual(colours, ['rgb(16, 116, 97)', 'rgb(12, 87, 73)', 'rgb(12, 87, 73)', 'rgb(12, 87, 73)']);
  });

  await t.test('every icon glyph is drawn with the Font Awesome font', async () => {
    const cdp = await context.newCDPSession(page);
    await cdp.send('DOM.enable');
    await cdp.send('CSS.enable');
    const { root } = await cdp.send('DOM.getDocument', { depth: -1, pierce: true });
    const { nodeIds } = await cdp.send('DOM.querySelectorAll', { nodeId: root.nodeId, selector: '#cv_1 i.fa' });
    assert.equal(nodeIds.length, ITEMS.length);
    for (const nodeId of nodeIds) {
      const { node } = await cdp.send('DOM.describeNode', { nodeId, depth: 1 });
      const before = node.pseudoElements?.find((p) => p.pseudoType === 'before');
      assert.ok(before, `no ::before glyph on ${node.attributes}`);
      const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId: before.nodeId });
      assert.deepEqual(fonts.map((f) => [f.familyName, f.isCustomFont]), [['FontAwesome', true]],
        `glyph of ${node.attributes}`);
    }
  });

  await t.test('hovering block 4 turns the tower about it', async () => {
    const box = await page.locator('#block-4 .front').boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.waitForFunction(() => document.querySelector('#block-4').getAttribute('data-transform') === '0');
    await settle(page);
    const blocks = await readBlocks(page);
    assert.deepEqual(blocks.map((b) => b.distance), ['3', '2', '1', '0', '1', '2', '3']);
    assert.deepEqual(blocks.map((b) => b.degrees), [9, 6, 3, 0, 3, 6, 9]);
    assert.deepEqual(blocks.map((b) => b.zIndex), ['1', '2', '3', '4', '3', '2', '1']);
    await page.screenshot({ path: join(ARTIFACTS, 'published-site-hover-4.png') });
  });

  assert.deepEqual(errors, []);
});
