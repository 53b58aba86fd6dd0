// The default menu published with its icons as inline SVG, in a real browser: no icon font, an
// SVG path per icon, the icons drawn over their blocks, filled with the text colour and with the
// hover colour while their link is hovered.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, readdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { startBrowserTest } from './chromium.mjs';
import { decodePng } from './png_pixels.mjs';

const HOST = process.env.TORRELUX_HOST;
const ARTIFACTS = process.env.TORRELUX_ARTIFACTS || tmpdir();

test('the default menu with inline SVG icons', async (t) => {
  assert.ok(HOST, 'TORRELUX_HOST names the torrelux program');
  const { browser, work } = await startBrowserTest(t, 'svg');
  const site = join(work, 'site');

  const run = spawnSync(HOST, ['publish', '--quiet', '--inline-svg', '--out', site], { encoding: 'utf8' });
  assert.equal(run.stderr, '');
  assert.equal(run.status, 0);

  const page = await browser.contexts()[0].newPage();
  await page.setViewportSize({ width: 480, height: 460 });
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(pathToFileURL(join(site, 'index.html')).href);
  await page.evaluate(() => Promise.all(document.getAnimations().map((a) => a.finished)));

  await t.test('the site needs no icon font: only the page and its script (jQuery with the host\'s) are published', () => {
    assert.deepEqual(readdirSync(site).sort(), ['index.html', 'torrelux-page.js']);
  });

  await t.test('every icon is an svg element with a path', async () => {
    const icons = await page.evaluate(() =>
      [...document.querySelectorAll('#cv_1 .block')].map((block) => ({
        fontIcons: block.querySelectorAll('i').length,
        svgs: [...block.querySelectorAll('.front svg')].map((svg) => ({
          className: svg.getAttribute('class'),
          viewBox: svg.getAttribute('viewBox'),
          pathLength: svg.querySelector('path')?.getAttribute('d').length ?? 0,
        })),
      })));
    assert.equal(icons.length, 7);
    for (const icon of icons) {
      assert.equal(icon.fontIcons, 0);
      assert.equal(icon.svgs.length, 1);
      assert.equal(icon.svgs[0].className, '1-icon');
      assert.equal(icon.svgs[0].viewBox, '0 0 160 160');
      assert.ok(icon.svgs[0].pathLength > 20, JSON.stringify(icon));
    }
  });

  await t.test('the icons are drawn over their blocks', async () => {
    mkdirSync(ARTIFACTS, { recursive: true });
    const shot = await page.screenshot({ path: join(ARTIFACTS, 'inline-svg-site.png') });
    const image = decodePng(shot);
    const boxes = await page.evaluate(() =>
      [...document.querySelectorAll('#cv_1 .front')].map((front) => {
        const r = front.querySelector('svg').getBoundingClientRect();
        const colour = getComputedStyle(front).backgroundColor.match(/\d+/g).map(Number);
        return { x: r.x, y: r.y, width: r.width, height: r.height, colour };
      }));
    for (const [i, box] of boxes.entries()) {
      assert.ok(box.width >= 15 && box.height >= 15, `icon ${i + 1} box ${JSON.stringify(box)}`);
      let inked = 0, all = 0;
      for (let y = Math.ceil(box.y); y < Math.floor(box.y + box.height); ++y) {
        for (let x = Math.ceil(box.x); x < Math.floor(box.x + box.width); ++x) {
          const [r, g, b] = image.pixel(x, y);
          const [br, bg, bb] = box.colour;
          inked += Math.abs(r - br) + Math.abs(g - bg) + Math.abs(b - bb) > 60 ? 1 : 0;
          ++all;
        }
      }
      assert.ok(inked > all * 0.1, `icon ${i + 1}: ${inked} of ${all} pixels differ from the block colour`);
    }
  });

  await t.test('filled with the text colour, and the hover colour while the link is hovered', async () => {
    const fill = (n) => page.evaluate((id) => getComputedStyle(document.querySelector(`#${id} svg`)).fill, n);
    assert.equal(await fill('block-2'), 'rgb(255, 255, 255)');
    const box = await page.locator('#block-2 .front a').boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.waitForFunction(() => document.querySelector('#block-2 a').matches(':hover'));
    assert.equal(await fill('block-2'), 'rgb(230, 230, 230)');
    assert.equal(await fill('block-5'), 'rgb(255, 255, 255)');
  });

  assert.deepEqual(errors, []);
});
