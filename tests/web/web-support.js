// What the browser tests and tools share: the build served on localhost, the system's headless
// Chromium, phone-shaped pages, and the game's state read from the page.
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import path from 'node:path';
import readline from 'node:readline';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '../..');
export const siteDir = process.env.COILRUSH_SITE || path.join(root, 'build-web/site');

// Serves the site on a free localhost port; resolves to { url, stop }. An isolated site gets the
// fine clock (see serve.py).
export function serveSite(dir = siteDir, program = 'coilrush.wasm', { isolated = false } = {}) {
  if (!existsSync(path.join(dir, program))) {
    throw new Error(`no browser build in ${dir} (run scripts/web/build.sh)`);
  }
  const args = [path.join(root, 'scripts/web/serve.py'), dir, '0', ...(isolated ? ['--isolated'] : [])];
  const server = spawn('python3', args, {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  return new Promise((resolve, reject) => {
    const lines = readline.createInterface({ input: server.stdout });
    lines.once('line', (url) => resolve({ url, stop: () => server.kill() }));
    server.once('exit', (code) => reject(new Error(`the page server stopped (${code})`)));
  });
}

// WebGL through the software rasteriser: the machines that run this have no GPU.
export function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
           '--autoplay-policy=user-gesture-required', '--ignore-gpu-blocklist'],
  });
}

// A phone: 390 x 844 CSS pixels at three device pixels each, touch first.
export async function phonePage(browser, { portrait = true } = {}) {
  const viewport = portrait ? { width: 390, height: 844 } : { width: 844, height: 390 };
  const context = await browser.newContext({
    viewport, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
  });
  const page = await context.newPage();
  page.on('pageerror', (e) => console.error('page error:', e.message));
  return { page, context };
}

// The game's snapshot, or null before the game runs.
export function state(page) {
  return page.evaluate(() => window.coilrushPage.state());
}

// Waits for a condition evaluated in the page; a generous limit only catches a game that hangs.
export async function waitFor(page, predicate, timeout = 60000) {
  await page.waitForFunction(predicate, null, { timeout, polling: 50 });
}

// Polls the snapshot until `predicate(snapshot)` holds; resolves to that snapshot.
export async function waitState(page, predicate, timeout = 60000, what = 'the expected state') {
  const end = Date.now() + timeout;
  let last = null;
  while (Date.now() < end) {
    last = await state(page);
    if (last && predicate(last)) return last;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`the game never reached ${what}; last: ` +
                  JSON.stringify(last && { scene: last.scene, frames: last.frames, match: last.match }));
}

// Waits until the game has run `n` more frames.
export async function frames(page, n) {
  const now = await state(page);
  await waitState(page, (s) => s.frames >= now.frames + n);
}
