// What the browser tests and tools share: the build served on localhost, the system's headless
// Chromium, phone-shaped pages, and the game's state read from the page.
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import http from 'node:http';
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

// Waits for an async condition in the page (waitFor takes the promise itself for a yes).
export async function until(page, predicate, arg, timeout = 60000) {
  const end = Date.now() + timeout;
  while (!(await page.evaluate(predicate, arg))) {
    if (Date.now() > end) throw new Error('the page never got there: ' + predicate);
    await new Promise((r) => setTimeout(r, 100));
  }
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

// The site served by this process, with a network's faults switched on and off: `fault` may be
// 'missing-wasm' (a 404 for the program), 'missing-script' (a 404 for its script), 'portal' (a
// sign-in page for every address, as a captive portal gives), 'stalled' (connections that never
// answer) or null. `rewrite(name, text)` may change a text file on its way out, as a new build
// would. Resolves to { url, setFault, setRewrite, stop }.
export async function serveSiteWithFaults(folder = siteDir) {
  const dir = path.resolve(folder);
  const types = {
    '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json', '.png': 'image/png',
  };
  let fault = null;
  let rewrite = null;
  const server = http.createServer(async (request, response) => {
    if (fault === 'stalled') return;  // the answer never comes
    const headers = { 'Cache-Control': 'no-cache' };
    if (fault === 'portal') {
      response.writeHead(200, { ...headers, 'Content-Type': 'text/html' });
      response.end('<!doctype html><title>Sign in</title><h1>Sign in to use this network</h1>');
      return;
    }
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname).slice(1) || 'index.html';
    const file = path.join(dir, name);
    const type = types[path.extname(name)];
    if (!file.startsWith(dir + path.sep) || !type || (fault === 'missing-wasm' && name === 'coilrush.wasm') ||
        (fault === 'missing-script' && name === 'coilrush.js')) {
      response.writeHead(404, { ...headers, 'Content-Type': 'text/plain' });
      response.end('not found');
      return;
    }
    try {
      let body = await readFile(file);
      if (rewrite && type.startsWith('text/')) body = Buffer.from(rewrite(name, body.toString('utf8')));
      response.writeHead(200, { ...headers, 'Content-Type': type });
      response.end(body);
    } catch {
      response.writeHead(404, { ...headers, 'Content-Type': 'text/plain' });
      response.end('not found');
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://localhost:${server.address().port}/`,
    setFault(f) { fault = f; },
    setRewrite(r) { rewrite = r; },
    stop() {
      server.closeAllConnections();
      server.close();
    },
  };
}
