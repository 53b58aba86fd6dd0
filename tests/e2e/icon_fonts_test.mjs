// One published site per icon source, in a real browser: Font Awesome, Material Icons and the
// host's library fonts Glyphicons Halflings (built-in map) and Ionicons (a .json map). For every
// icon the ::before glyph is the code point that the font package's own files give, and it is
// drawn with the icon font: the font face loaded, chromium used that custom font for the glyph,
// and the glyph's width differs from the fallback font's. The fonts are cut down to the page's
// glyphs, and the page looks pixel for pixel as it does with the whole fonts.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { startChromium } from './chromium.mjs';
import { decodePng } from './png_pixels.mjs';
import { settle } from './tower.mjs';

const HOST = process.env.TORRELUX_HOST;
const MAKE_PROJECT = process.env.TORRELUX_MAKE_ICON_PROJECT;
const ARTIFACTS = process.env.TORRELUX_ARTIFACTS || tmpdir();
const NODE_MODULES = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'node_modules');

function packageFile(relative) { return readFileSync(join(NODE_MODULES, relative), 'utf8'); }

// name -> code point from a style sheet's ".PREFIXname:before { content: "\XXXX" }" rules.
function styleSheetCodes(relative, prefix) {
  const codes = new Map();
  const rule = /((?:\.[\w-]+:before,?\s*)+)\{\s*content:\s*"\\([0-9a-f]+)"/gi;
  for (const [, selectors, code] of packageFile(relative).matchAll(rule)) {
    for (const [, name] of selectors.matchAll(/\.([\w-]+):before/g))
      if (name.startsWith(prefix)) codes.set(name.slice(prefix.length), parseInt(code, 16));
  }
  return codes;
}

function materialCodes() {
  const codes = new Map();
  for (const line of packageFile('material-design-icons/iconfont/codepoints').split('\n')) {
    const [name, code] = line.trim().split(/\s+/);
    if (name) codes.set(name.replace(/_/g, ' '), parseInt(code, 16));
  }
  return codes;
}

const fontAwesome = styleSheetCodes('font-awesome/css/font-awesome.css', 'fa-');
const material = materialCodes();
const ionicons = styleSheetCodes('ionicons/css/ionicons.css', 'ion-');
const glyphicons = new Set(styleSheetCodes('bootstrap/dist/css/bootstrap.css', 'glyphicon-').values());

// iconFont: the display name; family: the font-family of the glyphs in the page; fontName: the
// family that the font file itself names; icons: [icon name, class, code point].
const SOURCES = [
  {
    iconFont: 'Font Awesome', family: 'FontAwesome', fontName: 'FontAwesome',
    icons: ['home', 'user', 'gears', 'youtube-square'].map((n) => [n, `fa fa-${n}`, fontAwesome.get(n)]),
  },
  {
    iconFont: 'Material Icons', family: 'Material Icons', fontName: 'Material Icons',
    icons: ['3d rotation', 'home', 'arrow drop down', 'zoom out map'].map(
      (n) => [n, n.replace(/[ .]/g, '-'), material.get(n)]),
  },
  {
    iconFont: 'Glyphicons Halflings', family: 'Glyphicons Halflings', fontName: 'GLYPHICONS Halflings',
    // The map names each glyph by its code; "002a" as a class starts with a digit.
    icons: ['002a', 'e001', 'e260', '20bd'].map((n) => {
      assert.ok(glyphicons.has(parseInt(n, 16)), `bootstrap has no glyphicon ${n}`);
      return [n, n, parseInt(n, 16)];
    }),
  },
  {
    iconFont: 'Ionicons', family: 'Ionicons', fontName: 'Ionicons',
    icons: ['alert', 'android-add', 'ios-home', 'social-github'].map((n) => [n, n, ionicons.get(n)]),
  },
];

let browser;
let close;
let work;

before(async () => {
  assert.ok(HOST, 'TORRELUX_HOST names the torrelux program');
  assert.ok(MAKE_PROJECT, 'TORRELUX_MAKE_ICON_PROJECT names the project maker');
  work = mkdtempSync(join(tmpdir(), 'torrelux-e2e-icons-'));
  ({ browser, close } = await startChromium());
});

after(async () => {
  await close?.();
  if (work) rmSync(work, { recursive: true, force: true });
});

// Publishes the source's project (the default menu without a source) into a site of its own;
// `options` go to the publish command.
function publish(source, ...options) {
  const slug = (source ? source.iconFont.toLowerCase().replace(/ /g, '-') : 'default') + options.join('');
  const project = join(work, `${slug}.trlx`);
  const site = join(work, slug);
  if (source) {
    const made = spawnSync(MAKE_PROJECT, [project, source.iconFont, ...source.icons.map(([n]) => n)], { encoding: 'utf8' });
    assert.equal(made.stderr, '');
    assert.equal(made.status, 0);
  }
  const run = spawnSync(HOST, ['publish', ...(source ? [project] : []), '--quiet', '--out', site, ...options],
    { encoding: 'utf8' });
  assert.equal(run.stderr, '');
  assert.equal(run.status, 0);
  return { site, slug };
}

// The files below `folder`, by their paths below it.
function filesBelow(folder, prefix = '') {
  return readdirSync(join(folder, prefix), { withFileTypes: true }).flatMap((entry) =>
    entry.isDirectory() ? filesBelow(folder, join(prefix, entry.name)) : [join(prefix, entry.name)]).sort();
}

// Font used for each icon's ::before glyph, from chromium's own record of the fonts it drew with.
async function glyphFonts(context, page) {
  const cdp = await context.newCDPSession(page);
  await cdp.send('DOM.enable');
  await cdp.send('CSS.enable');
  const { root } = await cdp.send('DOM.getDocument', { depth: -1, pierce: true });
  const { nodeIds } = await cdp.send('DOM.querySelectorAll', { nodeId: root.nodeId, selector: '#cv_1 .front i' });
  const fonts = [];
  for (const nodeId of nodeIds) {
    const { node } = await cdp.send('DOM.describeNode', { nodeId, depth: 1 });
    const pseudo = node.pseudoElements?.find((p) => p.pseudoType === 'before');
    if (!pseudo) {
      fonts.push(null);
      continue;
    }
    const used = await cdp.send('CSS.getPlatformFontsForNode', { nodeId: pseudo.nodeId });
    fonts.push(used.fonts.map((f) => [f.familyName, f.isCustomFont]));
  }
  await cdp.detach();
  return fonts;
}

for (const source of SOURCES) {
  test(`icons of ${source.iconFont} are drawn with their font`, async () => {
    for (const [name, , code] of source.icons) assert.ok(Number.isInteger(code), `no code point for ${name}`);
    const { site, slug } = publish(source);
    const context = browser.contexts()[0];
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.setViewportSize({ width: 480, height: 320 });
    await page.goto(pathToFileURL(join(site, 'index.html')).href);
    await page.evaluate(() => document.fonts.ready);

    const icons = await page.evaluate((family) =>
      [...document.querySelectorAll('#cv_1 .front i')].map((i) => {
        const content = getComputedStyle(i, '::before').content;
        const glyph = content.startsWith('"') ? JSON.parse(content) : '';
        const measure = document.createElement('canvas').getContext('2d');
        measure.font = `64px "${family}"`;
        const iconWidth = measure.measureText(glyph).width;
        measure.font = '64px monospace';
        return { className: i.className, glyph, iconWidth, fallbackWidth: measure.measureText(glyph).width };
      }), source.family);
    assert.deepEqual(icons.map((i) => [i.className, i.glyph]),
      source.icons.map(([, className, code]) => [className, String.fromCodePoint(code)]));
    for (const icon of icons)
      assert.notEqual(icon.iconWidth, icon.fallbackWidth, `${icon.className} measures as the fallback does`);

    const faces = await page.evaluate(() => [...document.fonts].map((f) => [f.family.replace(/^"|"$/g, ''), f.status]));
    assert.ok(faces.some(([family, status]) => family === source.family && status === 'loaded'),
      `no loaded font face ${source.family}: ${JSON.stringify(faces)}`);
    assert.deepEqual(await glyphFonts(context, page), source.icons.map(() => [[source.fontName, true]]));

    mkdirSync(ARTIFACTS, { recursive: true });
    await page.screenshot({ path: join(ARTIFACTS, `icons-${slug}.png`) });
    await page.close();
    assert.deepEqual(errors, []);
  });
}

test('fonts cut down to the page\'s glyphs draw the same pixels as the whole fonts', async () => {
  const context = browser.contexts()[0];
  const shot = async (site) => {
    const page = await context.newPage();
    await page.setViewportSize({ width: 480, height: 420 });
    await page.goto(pathToFileURL(join(site, 'index.html')).href);
    await page.evaluate(() => document.fonts.ready);
    await settle(page);
    const faces = await page.evaluate(() => [...document.fonts].map((f) => f.status));
    const png = await page.screenshot();
    await page.close();
    return { faces, png };
  };
  for (const source of [null, ...SOURCES]) {
    const name = source ? source.iconFont : 'the default menu';
    const subset = publish(source);
    const whole = publish(source, '--full-fonts');
    // One WOFF2 file beside the page, where the whole fonts come in every format.
    const fonts = filesBelow(subset.site).filter((f) => /\.(woff2?|ttf|otf|eot|svg)$/.test(f));
    assert.equal(fonts.length, 1, `${name}: ${fonts}`);
    assert.match(fonts[0], /^icon-fonts\/[^/]+\.woff2$/);
    assert.ok(filesBelow(whole.site).some((f) => f.endsWith('.ttf')), name);
    const [cut, full] = [await shot(subset.site), await shot(whole.site)];
    assert.deepEqual(cut.faces, ['loaded'], name);
    const [a, b] = [decodePng(cut.png), decodePng(full.png)];
    let differing = 0;
    for (let y = 0; y < a.height; ++y)
      for (let x = 0; x < a.width; ++x) if (a.pixel(x, y).join() !== b.pixel(x, y).join()) ++differing;
    mkdirSync(ARTIFACTS, { recursive: true });
    writeFileSync(join(ARTIFACTS, `subset-${subset.slug}.png`), cut.png);
    assert.equal(differing, 0, `${name}: ${differing} pixels differ from the page with whole fonts`);
  }
});
