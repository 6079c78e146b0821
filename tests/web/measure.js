// Figures and pictures of the browser build in the system's headless Chromium:
//   node measure.js first-frame [--slow] time from navigation to the first frame the game drew;
//                                        --slow: as a phone on a slow mobile connection with its
//                                        CPU slowed 4x (the profile Lighthouse's mobile run assumes)
//   node measure.js screenshots DIR      phone-shaped pictures, portrait and landscape
//   node measure.js install-screenshots  the manifest's pictures for the install sheet, a wide
//                                        screen's and an upright phone's, into the site folder
//   node measure.js bench BENCH_DIR      the Elimination benchmark page: mean and p99 frame cost
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { launchBrowser, phonePage, serveSite, siteDir, waitFor, waitState } from './web-support.js';

// Lighthouse's slow mobile connection: 150 ms round trips, 1.6 Mbit/s down, 750 kbit/s up.
const kSlowNetwork = { offline: false, latency: 150, downloadThroughput: (1638.4 * 1024) / 8,
                       uploadThroughput: (750 * 1024) / 8 };

async function firstFrame(browser, site, slow) {
  const times = [];
  const readies = [];  // the program compiled and started
  for (let i = 0; i < 5; ++i) {
    const { page, context } = await phonePage(browser, { portrait: true });  // a cold cache each time
    if (slow) {
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', kSlowNetwork);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    }
    await page.goto(site.url + '?nosw', { waitUntil: 'commit' });
    await waitFor(page, () => window.coilrushPage && window.coilrushPage.firstFrameMs !== null);
    const [ready, first] = await page.evaluate(() => [window.coilrushPage.readyMs, window.coilrushPage.firstFrameMs]);
    times.push(first);
    readies.push(ready);
    await context.close();
  }
  const sorted = [...times].sort((a, b) => a - b);
  console.log(`first frame${slow ? ' (CPU 4x slower, slow mobile connection)' : ''}: ${times.map((t) => t.toFixed(0)).join(', ')} ms from navigation; ` +
              `median ${sorted[2].toFixed(0)} ms, worst ${sorted[4].toFixed(0)} ms ` +
              `(program started at ${readies.map((t) => t.toFixed(0)).join(', ')} ms)`);
}

async function screenshots(browser, site, dir) {
  mkdirSync(dir, { recursive: true });
  const shots = [
    { name: 'menu', query: '?seed=3', until: (s) => s.scene === 'Menu' && s.time > 2 },
    { name: 'game', query: '?scene=Game&seed=3&autopilot', until: (s) => s.match && s.match.isGameStarted && s.time > 6 },
  ];
  for (const portrait of [true, false]) {
    for (const shot of shots) {
      const { page, context } = await phonePage(browser, { portrait });
      await page.goto(site.url + shot.query);
      await page.touchscreen.tap(20, page.viewportSize().height - 20);  // the first tap anywhere starts the sound
      await waitState(page, shot.until, 120000);
      const file = path.join(dir, `${shot.name}-${portrait ? 'portrait' : 'landscape'}.png`);
      await page.screenshot({ path: file });
      const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
      console.log(`screenshot: ${file} (canvas ${size[0]} x ${size[1]} pixels)`);
      await context.close();
    }
  }
}

// The sizes here are the manifest's (app/web/manifest.webmanifest).
async function installScreenshots(browser, site) {
  const shots = [
    { name: 'screenshot-wide.png', viewport: { width: 1280, height: 720 }, scale: 1, touch: 0 },
    { name: 'screenshot-narrow.png', viewport: { width: 390, height: 844 }, scale: 2, touch: 1 },
  ];
  for (const shot of shots) {
    const context = await browser.newContext({
      viewport: shot.viewport, deviceScaleFactor: shot.scale, isMobile: !!shot.touch, hasTouch: !!shot.touch,
    });
    const page = await context.newPage();
    await page.goto(site.url + `?nosw&touch=${shot.touch}&scene=Game&seed=3&autopilot`);
    await waitState(page, (s) => s.match && s.match.isGameStarted && s.time > 6, 120000);
    await page.evaluate(() => document.getElementById('start').classList.add('gone'));  // the sound note
    const file = path.join(siteDir, shot.name);
    await page.screenshot({ path: file });
    console.log(`install screenshot: ${file}`);
    await context.close();
  }
}

async function bench(browser, dir) {
  const site = await serveSite(dir, 'coilrush_browser_bench.wasm', { isolated: true });
  try {
    const context = await browser.newContext();
    const page = await context.newPage();
    const line = new Promise((resolve) => {
      page.on('console', (m) => { if (m.text().startsWith('elimination: ')) resolve(m.text()); });
    });
    await page.goto(site.url);
    if (!(await page.evaluate(() => window.crossOriginIsolated))) {
      console.error('bench: the page is not cross-origin isolated, so its clock steps by 100 us');
    }
    const text = await line;
    console.log('browser ' + text);
    await context.close();
  } finally {
    site.stop();
  }
}

const [what, arg] = process.argv.slice(2);
const browser = await launchBrowser();
try {
  if (what === 'bench') {
    await bench(browser, arg);
  } else {
    const site = await serveSite();
    try {
      if (what === 'first-frame') await firstFrame(browser, site, arg === '--slow');
      else if (what === 'screenshots') await screenshots(browser, site, arg || 'build-web/shots');
      else if (what === 'install-screenshots') await installScreenshots(browser, site);
      else throw new Error('usage: node measure.js first-frame [--slow] | screenshots DIR | install-screenshots | bench BENCH_DIR');
    } finally {
      site.stop();
    }
  }
} finally {
  await browser.close();
}
