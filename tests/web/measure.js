// Figures and pictures of the browser build in the system's headless Chromium:
//   node measure.js first-frame          time from navigation to the first frame the game drew
//   node measure.js screenshots DIR      phone-shaped pictures, portrait and landscape
//   node measure.js bench BENCH_DIR      the Elimination benchmark page: mean and p99 frame cost
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { launchBrowser, phonePage, serveSite, waitFor, waitState } from './web-support.js';

async function firstFrame(browser, site) {
  const times = [];
  const readies = [];  // the program compiled and started
  for (let i = 0; i < 5; ++i) {
    const { page, context } = await phonePage(browser, { portrait: true });  // a cold cache each time
    await page.goto(site.url + '?nosw');
    await waitFor(page, () => window.coilrushPage.firstFrameMs !== null);
    const [ready, first] = await page.evaluate(() => [window.coilrushPage.readyMs, window.coilrushPage.firstFrameMs]);
    times.push(first);
    readies.push(ready);
    await context.close();
  }
  const sorted = [...times].sort((a, b) => a - b);
  console.log(`first frame: ${times.map((t) => t.toFixed(0)).join(', ')} ms from navigation; ` +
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
      if (what === 'first-frame') await firstFrame(browser, site);
      else if (what === 'screenshots') await screenshots(browser, site, arg || 'build-web/shots');
      else throw new Error('usage: node measure.js first-frame | screenshots DIR | bench BENCH_DIR');
    } finally {
      site.stop();
    }
  }
} finally {
  await browser.close();
}
