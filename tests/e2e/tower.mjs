// What the browser tests read from a published tower.

// Waits until no transition runs on the page.
export async function settle(page) {
  await page.evaluate(() => Promise.all(document.getAnimations().map((a) => a.finished)));
}

// Per block: data-transform, z-index and the computed turn. The turn must be a pure rotation
// about the vertical axis; its angle is given in whole degrees.
export function readBlocks(page) {
  return page.evaluate(() =>
    [...document.querySelectorAll('#cv_1 > .block')].map((block) => {
      const style = getComputedStyle(block);
      const m = new DOMMatrix(style.transform === 'none' ? undefined : style.transform);
      const offAxis = [m.m12, m.m21, m.m23, m.m32, m.m41, m.m42, m.m43, m.m22 - 1, m.m11 - m.m33];
      return {
        distance: block.getAttribute('data-transform'),
        zIndex: style.zIndex,
        aboutVertical: offAxis.every((v) => Math.abs(v) < 1e-6),
        degrees: Math.round((Math.atan2(m.m31, m.m11) * 180) / Math.PI),
      };
    }));
}

// The computed transform of every block, as the browser writes it.
export function readTransforms(page) {
  return page.evaluate(() => [...document.querySelectorAll('#cv_1 > .block')].map((b) => getComputedStyle(b).transform));
}
