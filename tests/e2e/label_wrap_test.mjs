// The label finding of `torrelux check` (printed by publish too) against the lines Chromium
// draws: for each row, the width the finding names is the narrowest at which the label stands
// on one line, and a pixel less puts it on two; a label that cannot break is never named.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { startBrowserTest } from './chromium.mjs';

const HOST = process.env.TORRELUX_HOST;

function host(...args) {
  const run = spawnSync(HOST, args, { encoding: 'utf8' });
  assert.equal(run.status, 0, `torrelux ${args.join(' ')}: ${run.stderr}`);
  return run;
}

// Publishes the project at `width` and returns the pixels its label finding names, or null.
function publishedNeed(project, site, width) {
  const { stderr } = host('publish', project, '--out', site, '--width', String(width));
  const match = stderr.match(/warning: 1: the label needs (\d+) pixels/);
  return match ? Number(match[1]) : null;
}

async function linesDrawn(page, site) {
  await page.goto(pathToFileURL(join(site, 'index.html')).href);
  await page.evaluate(() => document.fonts.ready);
  // Every line, the icon's too, made as high as no text is, so that the link's height counts
  // its lines; the height of a line changes nothing in where lines break.
  await page.addStyleTag({ content: '#block-1 .front a, #block-1 .front a * { line-height: 1000px !important; }' });
  return page.evaluate(() => Math.round(document.querySelector('#block-1 .front a').offsetHeight / 1000));
}

// Font, size in points, style, the first item's label and icon ('' for none), inline SVG.
const rows = [
  ['Arial', 12, 'normal', 'Bread & Rolls', 'home'],
  ['Arial', 12, 'bold', 'Bread & Rolls', 'home'],
  ['Arial', 14, 'italic', 'Wedding cakes', ''],
  ['Verdana', 14, 'normal', 'Bread & Rolls', 'home'], // not installed: the page's sans-serif
  ['Georgia', 20, 'normal', 'Bread & Rolls', 'user'], // not installed: the page's serif
  ['Courier New', 12, 'normal', 'Cakes & Tarts', 'home'], // a face with the same metrics
  ['DejaVu Sans', 16, 'bold-italic', 'Bread & Rolls', 'envelope'],
  ['Liberation Serif', 10, 'normal', 'Sourdough, rye and spelt', 'home'],
  ['Arial', 12, 'normal', 'Sourdough', 'home'], // one word: it breaks after the icon
  ['Arial', 48, 'normal', 'Bread & Rolls', 'home'],
  ['Arial', 96, 'normal', 'Bread', 'home'], // larger than the block: no padding
  ['Arial', 14, 'normal', 'Bread & Rolls', 'home', 'on'],
];

test('the label finding agrees with the lines Chromium draws', async (t) => {
  assert.ok(HOST, 'TORRELUX_HOST names the torrelux program');
  const { browser, work } = await startBrowserTest(t, 'wrap');
  const page = await browser.contexts()[0].newPage();
  for (const [index, [font, size, style, label, icon, svg = 'off']] of rows.entries()) {
    const row = `${font} ${size} pt ${style} '${label}' icon '${icon}' svg ${svg}`;
    const project = join(work, `menu${index}.trlx`);
    const site = join(work, `site${index}`);
    host('new', project);
    host('edit', project, '--font', font, '--size', String(size), '--style', style, '--inline-svg', svg,
      '--item', '1', '--text', label, '--icon', icon);
    const need = publishedNeed(project, site, 1);
    assert.ok(need !== null, `${row}: named at a width of 1`);
    assert.ok((await linesDrawn(page, site)) >= 2, `${row}: more than one line at a width of 1`);
    assert.equal(publishedNeed(project, site, need - 1), need, `${row}: named a pixel below`);
    assert.equal(await linesDrawn(page, site), 2, `${row}: two lines at ${need - 1} pixels`);
    assert.equal(publishedNeed(project, site, need), null, `${row}: not named at ${need}`);
    assert.equal(await linesDrawn(page, site), 1, `${row}: one line at ${need} pixels`);
  }

  // Never named where Chromium keeps one line: one word without an icon overflows instead of
  // breaking, and from 97 points on the page's text is 12 pixels high.
  for (const [font, size, label, icon] of [['Arial', 12, 'Sourdoughbreadandrolls', ''], ['Arial', 330, 'Bread & Rolls', 'home']]) {
    const project = join(work, `single${size}.trlx`);
    const site = join(work, `single${size}`);
    host('new', project);
    host('edit', project, '--font', font, '--size', String(size), '--item', '1', '--text', label, '--icon', icon);
    const width = size > 96 ? 200 : 60;
    assert.equal(publishedNeed(project, site, width), null, `${label} at ${size} pt`);
    assert.equal(await linesDrawn(page, site), 1, `${label} at ${size} pt: one line`);
  }
});
