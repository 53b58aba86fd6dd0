// How the published page loads: its scripts never hold up the first paint, and the tower stands
// in its resting turn before any script has run. The site is served over a local connection
// that holds every script back, as a slow network would.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { join, normalize } from 'node:path';
import { test } from 'node:test';
import { startBrowserTest } from './chromium.mjs';
import { readBlocks, settle } from './tower.mjs';

const HOST = process.env.TORRELUX_HOST;
// How long the server holds back each script.
const SCRIPT_DELAY_MS = 1500;

// Serves `site` on a free port of the loopback address; scripts come after SCRIPT_DELAY_MS.
async function serve(site) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.woff2': 'font/woff2', '.css': 'text/css' };
  const server = createServer((request, response) => {
    const asked = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^\/+/, '');
    const path = asked === '.' || asked === '' ? 'index.html' : asked;
    let body;
    try {
      body = readFileSync(join(site, path));
    } catch {
      response.writeHead(404).end();
      return;
    }
    const type = types[path.slice(path.lastIndexOf('.'))] ?? 'application/octet-stream';
    const send = () => response.writeHead(200, { 'content-type': type }).end(body);
    if (type === 'text/javascript') setTimeout(send, SCRIPT_DELAY_MS).unref();
    else send();
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

test('the page paints before its scripts arrive, with the tower in its resting turn', async (t) => {
  assert.ok(HOST, 'TORRELUX_HOST names the torrelux program');
  const { browser, work } = await startBrowserTest(t, 'load');
  const site = join(work, 'site');
  const run = spawnSync(HOST, ['publish', '--quiet', '--out', site], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  const server = await serve(site);
  t.after(() => server.close());

  const context = browser.contexts()[0];
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(server.url, { waitUntil: 'commit' });
  // The first paint comes well before the held-back scripts.
  const paint = await page.waitForFunction(
    () => performance.getEntriesByName('first-contentful-paint')[0]?.startTime, null, { timeout: SCRIPT_DELAY_MS });
  assert.ok((await paint.jsonValue()) < SCRIPT_DELAY_MS, 'first paint waited for the scripts');
  // No script has run yet, and the blocks already stand turned as the hover script leaves them.
  const before = await readBlocks(page);
  assert.deepEqual(before.map((b) => b.distance), Array(7).fill(null));
  assert.deepEqual(before.map((b) => b.degrees), [0, 3, 6, 9, 12, 15, 18]);
  assert.ok(before.every((b) => b.aboutVertical));

  // Once the scripts have come and run, the tower is where it was: nothing moves.
  await page.waitForFunction(() => document.querySelector('#block-7').getAttribute('data-transform') === '6');
  assert.deepEqual(await page.evaluate(() => document.getAnimations().length), 0);
  await settle(page);
  assert.deepEqual((await readBlocks(page)).map((b) => b.degrees), [0, 3, 6, 9, 12, 15, 18]);
  // The module's script runs after jQuery, and hovering still turns the tower.
  const box = await page.locator('#block-4 .front').boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.waitForFunction(() => document.querySelector('#block-4').getAttribute('data-transform') === '0');
  assert.deepEqual(errors, []);
});
