// The offline copy on bad networks, in the system's headless Chromium: once the game has been
// visited, a network that answers with errors, with a sign-in page for every address or with
// nothing at all neither stops the game nor replaces it; only good answers are kept; and a new
// build still plays from the visit after the one that met it.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, phonePage, serveSiteWithFaults, until, waitFor, waitState } from './web-support.js';

let site;
let browser;

before(async () => {
  site = await serveSiteWithFaults();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  site?.stop();
});

// A first visit that leaves the worker in charge of the page and every build file cached.
async function visited() {
  site.setFault(null);
  site.setRewrite(null);
  const { page, context } = await phonePage(browser, { portrait: true });
  await page.goto(site.url);
  await until(page, async () => (await navigator.serviceWorker.ready).active !== null &&
                                navigator.serviceWorker.controller !== null &&
                                (await caches.keys()).length === 1);
  await waitFor(page, () => window.coilrushPage.firstFrameMs !== null);
  return { page, context };
}

// The game, not some other page, drew its first frames and shows no problem.
async function gamePlays(page) {
  assert.equal(await page.title(), 'Coilrush', "the page is the game's");
  await waitFor(page, () => window.coilrushPage && window.coilrushPage.firstFrameMs !== null);
  await waitState(page, (s) => s.frames > 10);
  assert.equal(await page.isVisible('#problem'), false);
}

// What the worker's cache holds for each file: its content type and whether it is a sign-in page.
const cached = (page) => page.evaluate(async () => {
  const out = {};
  for (const name of await caches.keys()) {
    const cache = await caches.open(name);
    for (const request of await cache.keys()) {
      const response = await cache.match(request);
      const text = await response.clone().text();
      out[new URL(request.url).pathname] = {
        type: response.headers.get('Content-Type'), portal: text.includes('Sign in to use this network'),
      };
    }
  }
  return out;
});

describe('the offline copy on a bad network', () => {
  test('an error, a sign-in page or no answer at all: the cached game plays, and offline too', async () => {
    const faults = [
      { fault: 'missing-wasm', what: 'a 404 for the program' },
      { fault: 'portal', what: 'a sign-in page for every address' },
      { fault: 'stalled', what: 'a connection that never answers' },
    ];
    for (const { fault, what } of faults) {
      const { page, context } = await visited();
      site.setFault(fault);
      try {
        await page.reload({ timeout: 60000 });
        await gamePlays(page);
        // Nothing the network sent has replaced a cached file: offline, the game still plays.
        site.setFault(null);
        assert.deepEqual(Object.entries(await cached(page)).filter(([, f]) => f.portal).map(([name]) => name), []);
        await context.setOffline(true);
        await page.reload();
        await gamePlays(page);
      } catch (e) {
        assert.fail(`${what}: ${e.message}`);
      } finally {
        site.setFault(null);
        await context.close();
      }
    }
  });

  test('a file missing from the cache is kept again only from a good answer', async () => {
    const { page, context } = await visited();
    const dropWasm = () => page.evaluate(async () => {
      for (const name of await caches.keys()) await (await caches.open(name)).delete('coilrush.wasm');
    });
    await dropWasm();
    site.setFault('portal');
    await page.reload();
    assert.equal(await page.title(), 'Coilrush', "the page is the game's");
    // The page cannot start without its program and says so; the sign-in page is not kept.
    await waitFor(page, () => document.getElementById('problem').style.display === 'block');
    assert.equal((await cached(page))['/coilrush.wasm'], undefined);

    site.setFault(null);
    await page.reload();
    await gamePlays(page);
    assert.deepEqual((await cached(page))['/coilrush.wasm'], { type: 'application/wasm', portal: false });
    await context.close();
  });

  test('a new build is picked up on the visit after the one that met it', async () => {
    const { page, context } = await visited();
    const [oldCache] = await page.evaluate(() => caches.keys());
    site.setRewrite((name, text) => {
      if (name === 'sw.js') return text.replace(/const BUILD = '([^']*)'/, "const BUILD = '$1-next'");
      if (name === 'index.html') return text.replace('<title>', '<meta name="build" content="next"><title>');
      return text;
    });
    await page.reload();
    await gamePlays(page);
    // The new worker has cached the new build and let the old one go.
    await until(page, async (old) => {
      const keys = await caches.keys();
      return keys.length === 1 && keys[0] === old + '-next';
    }, oldCache);
    await page.reload();
    await gamePlays(page);
    assert.equal(await page.evaluate(() => document.querySelector('meta[name="build"]')?.content), 'next');
    await context.close();
  });
});
