// The published page in Chromium, side by side with the hand-written tower page kept beside this
// file (bench/tower_page): requests, bytes and gzip bytes of the default page, the size of its
// site folder, first paint on a throttled link (CDP: 150 ms round trip, 1.6 Mbit/s down,
// 750 kbit/s up, the processor four times slower; the pages interleaved, medians of the
// rounds), and the frame times while the pointer sweeps the tower of 7 and of 100 items.
//   node bench/page_bench.mjs [BUILD_DIR]   (default build/bench; TORRELUX_BENCH_ROUNDS, default 5)
import { spawnSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { startChromium } from '../tests/e2e/chromium.mjs';

const ROOT = join(dirname(fileURLToPath(import.meta.url)), '..');
const BUILD = process.argv[2] || join(ROOT, 'build/bench');
const TORRELUX = join(BUILD, 'torrelux');
const ROUNDS = Number(process.env.TORRELUX_BENCH_ROUNDS || 5);
const BARS = { requests: 3, gzipKB: 45, siteKB: 200, paintRatio: 1.8 };

function run(...args) {
  const done = spawnSync(TORRELUX, args, { encoding: 'utf8' });
  if (done.status !== 0) throw new Error(`torrelux ${args.join(' ')}: ${done.stderr}`);
}

function folderBytes(folder) {
  return readdirSync(folder, { withFileTypes: true }).reduce((sum, entry) => {
    const path = join(folder, entry.name);
    return sum + (entry.isDirectory() ? folderBytes(path) : statSync(path).size);
  }, 0);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];

// Serves `root` on a free loopback port and counts what each page load asks for.
async function serve(root) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.woff2': 'font/woff2', '.css': 'text/css' };
  const log = [];
  const server = createServer((request, response) => {
    let path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^\/+/, '');
    if (path.endsWith('/') || path === '.') path = join(path, 'index.html');
    let body;
    try {
      body = readFileSync(join(root, path));
    } catch {
      response.writeHead(404).end();
      return;
    }
    log.push({ path, bytes: body.length, gzip: gzipSync(body, { level: 9 }).length });
    response.writeHead(200, { 'content-type': types[path.slice(path.lastIndexOf('.'))] ?? 'application/octet-stream',
                              'cache-control': 'no-store' }).end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, log, close: () => server.close() };
}

async function firstPaint(context, url, throttled) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  if (throttled) {
    await cdp.send('Network.emulateNetworkConditions',
      { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 });
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  }
  await page.goto(url, { waitUntil: 'load' });
  const paint = await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint')[0]?.startTime);
  const value = await paint.jsonValue();
  await page.evaluate(() => document.fonts.ready);
  await page.close();
  return value;
}

// Frame times while the pointer moves down the tower's blocks and back, block by block.
async function sweep(context, url, blocks) {
  const page = await context.newPage();
  await page.setViewportSize({ width: 480, height: Math.min(blocks * 50 + 120, 5200) });
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForTimeout(300);
  const centres = await page.evaluate(() => [...document.querySelectorAll('.block .front, nav li')].map((e) => {
    const r = e.getBoundingClientRect();
    return [r.x + r.width / 2, r.y + r.height / 2];
  }));
  await page.evaluate(() => {
    window.frames_ = [];
    const tick = (t) => { window.frames_.push(t); window.requestAnimationFrame(tick); };
    window.requestAnimationFrame(tick);
  });
  for (const [x, y] of [...centres, ...[...centres].reverse()]) await page.mouse.move(x, y, { steps: 2 });
  await page.waitForTimeout(300);
  const times = await page.evaluate(() => window.frames_.slice(1).map((t, i) => t - window.frames_[i]));
  await page.close();
  return { median: median(times), p95: percentile(times, 0.95), worst: Math.max(...times), frames: times.length };
}

const work = mkdtempSync(join(tmpdir(), 'torrelux-page-bench-'));
const { browser, close } = await startChromium();
try {
  run('publish', '--quiet', '--out', join(work, 'default'));
  const project = join(work, 'items100.trlx');
  run('new', project);
  run('edit', project, ...Array.from({ length: 93 }, (_, i) => ['--add', `Item ${i + 8}`]).flat());
  run('publish', project, '--quiet', '--out', join(work, 'items100'));
  cpSync(join(ROOT, 'bench/tower_page'), join(work, 'hand'), { recursive: true });
  const server = await serve(work);
  const context = browser.contexts()[0];

  // One unthrottled load of each page for its requests and bytes.
  const transfer = {};
  for (const name of ['default', 'hand']) {
    server.log.length = 0;
    await firstPaint(context, `${server.url}${name}/`, false);
    transfer[name] = {
      requests: server.log.length,
      bytes: server.log.reduce((s, r) => s + r.bytes, 0),
      gzip: server.log.reduce((s, r) => s + r.gzip, 0),
      files: server.log.map((r) => r.path.slice(name.length + 1)).join(' '),
    };
  }
  const paints = { default: [], hand: [] };
  for (let round = 0; round < ROUNDS; ++round)
    for (const name of round % 2 ? ['hand', 'default'] : ['default', 'hand'])
      paints[name].push(await firstPaint(context, `${server.url}${name}/`, true));
  const sweeps = {
    'default, 7 items': await sweep(context, `${server.url}default/`, 7),
    'default, 100 items': await sweep(context, `${server.url}items100/`, 100),
    'hand-written, 7 items': await sweep(context, `${server.url}hand/`, 7),
  };
  server.close();

  const kb = (bytes) => (bytes / 1024).toFixed(1);
  console.log('== page_bench (Chromium; the hand-written tower page is bench/tower_page/index.html)');
  for (const [name, t] of Object.entries(transfer))
    console.log(`${name.padEnd(8)} ${t.requests} requests, ${kb(t.bytes)} KB, ${kb(t.gzip)} KB gzip  (${t.files})`);
  const site = folderBytes(join(work, 'default'));
  console.log(`site folder of the default page: ${kb(site)} KB`);
  const paintDefault = median(paints.default), paintHand = median(paints.hand);
  console.log(`first paint, throttled, median of ${ROUNDS}: default ${paintDefault.toFixed(0)} ms, ` +
              `hand-written ${paintHand.toFixed(0)} ms, ratio ${(paintDefault / paintHand).toFixed(2)} x`);
  for (const [name, s] of Object.entries(sweeps))
    console.log(`hover sweep, ${name}: frame time median ${s.median.toFixed(1)} ms, p95 ${s.p95.toFixed(1)} ms, ` +
                `worst ${s.worst.toFixed(1)} ms over ${s.frames} frames`);
  const checks = [
    ['requests', transfer.default.requests <= BARS.requests, `${transfer.default.requests} <= ${BARS.requests}`],
    ['gzip bytes', transfer.default.gzip / 1024 <= BARS.gzipKB, `${kb(transfer.default.gzip)} KB <= ${BARS.gzipKB} KB`],
    ['site folder', site / 1024 <= BARS.siteKB, `${kb(site)} KB <= ${BARS.siteKB} KB`],
    ['first paint', paintDefault / paintHand <= BARS.paintRatio,
     `${(paintDefault / paintHand).toFixed(2)} x <= ${BARS.paintRatio} x`],
  ];
  for (const [what, ok, text] of checks) console.log(`${ok ? 'within' : 'OVER  '} the bar: ${what} ${text}`);
  process.exitCode = checks.every(([, ok]) => ok) ? 0 : 1;
} finally {
  await close();
  rmSync(work, { recursive: true, force: true });
}
