// Starts Debian's chromium headless for a browser test and connects Playwright to it over the
// DevTools protocol. The browser gets a fresh profile and no network services of its own.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

const CHROMIUM = process.env.TORRELUX_CHROMIUM || '/usr/bin/chromium';

// Resolves with the DevTools WebSocket address that chromium prints on stderr.
function devToolsAddress(child, timeoutMs) {
  return new Promise((resolve, reject) => {
    let seen = '';
    const timer = setTimeout(() => reject(new Error(`chromium did not start in ${timeoutMs} ms:\n${seen}`)), timeoutMs);
    child.stderr.on('data', (chunk) => {
      seen += chunk;
      const match = seen.match(/DevTools listening on (ws:\/\/\S+)/);
      if (match) {
        clearTimeout(timer);
        resolve(match[1]);
      }
    });
    child.on('error', (error) => {
      clearTimeout(timer);
      reject(new Error(`cannot start ${CHROMIUM}: ${error.message}`));
    });
    child.on('exit', (code) => {
      clearTimeout(timer);
      reject(new Error(`chromium exited with status ${code} before it listened:\n${seen}`));
    });
  });
}

// { browser, close } for a freshly started chromium; close() ends it and removes its profile.
export async function startChromium() {
  const profile = mkdtempSync(join(tmpdir(), 'torrelux-chromium-'));
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    '--remote-debugging-address=127.0.0.1', '--remote-debugging-port=0', '--window-size=800,600',
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  args.push('about:blank');
  // Its own process group, so that closing ends its helper processes too.
  const child = spawn(CHROMIUM, args, { stdio: ['ignore', 'ignore', 'pipe'], detached: true });
  const exited = new Promise((resolve) => child.once('exit', resolve));
  const signalGroup = (signal) => {
    try {
      process.kill(-child.pid, signal);
    } catch {
      // The group is gone already.
    }
  };
  const close = async (browser) => {
    await browser?.close().catch(() => {});
    signalGroup('SIGTERM');
    await Promise.race([exited, new Promise((resolve) => setTimeout(resolve, 5000).unref())]);
    signalGroup('SIGKILL');
    // Helpers may still be flushing the profile for a moment.
    rmSync(profile, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
  };
  try {
    const address = await devToolsAddress(child, 30000);
    const browser = await chromium.connectOverCDP(address);
    return { browser, close: () => close(browser) };
  } catch (error) {
    await close(null);
    throw error;
  }
}

// { browser, work } for the test `t`: a fresh chromium and an empty work folder, both gone when
// the test ends.
export async function startBrowserTest(t, name) {
  const work = mkdtempSync(join(tmpdir(), `torrelux-e2e-${name}-`));
  const started = await startChromium().catch((error) => {
    rmSync(work, { recursive: true, force: true });
    throw error;
  });
  t.after(async () => {
    try {
      await started.close();
    } finally {
      rmSync(work, { recursive: true, force: true });
    }
  });
  return { browser: started.browser, work };
}
