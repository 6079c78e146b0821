// The page around the game, in the system's headless Chromium: the files go out compressed and
// the first load stays light; a load that fails tells the player so in plain words and offers a
// retry that works; the console carries no terminal codes; the manifest has what an install
// sheet shows; and the audits that do not depend on timing pass.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import { audit, shortfalls } from './lighthouse.js';
import { launchBrowser, phonePage, serveSite, serveSiteWithFaults, siteDir, waitFor, waitState } from './web-support.js';

let site;
let browser;

before(async () => {
  site = await serveSite();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  site?.stop();
});

// One GET with the given request headers; resolves to { status, headers, body } (body as sent).
function get(url, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get(url, { headers }, (response) => {
      const chunks = [];
      response.on('data', (c) => chunks.push(c));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

const kDecode = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, identity: (b) => b };
// What the page needs before its first frame.
const kFirstLoad = ['', 'page.js', 'coilrush.js', 'coilrush.wasm', 'manifest.webmanifest', 'icon-48.png'];

describe('the files on the wire', () => {
  test('each text and program file comes compressed as the browser asks, with its own type', async () => {
    const files = [
      { name: '', file: 'index.html', type: /^text\/html/ },
      { name: 'page.js', type: /^text\/javascript/ },
      { name: 'coilrush.js', type: /^text\/javascript/ },
      { name: 'coilrush.wasm', type: /^application\/wasm$/ },
      { name: 'manifest.webmanifest', type: /^application\/manifest\+json$/ },
      { name: 'sw.js', type: /^text\/javascript/ },
    ];
    const asks = [
      { accept: 'gzip, deflate, br', encoding: 'br' },
      { accept: 'gzip', encoding: 'gzip' },
      { accept: 'br;q=0, gzip', encoding: 'gzip' },
      { accept: 'identity', encoding: 'identity' },
    ];
    for (const { name, file, type } of files) {
      const original = readFileSync(path.join(siteDir, file || name));
      for (const { accept, encoding } of asks) {
        const what = `${name || '/'} for "${accept}"`;
        const r = await get(site.url + name, { 'Accept-Encoding': accept });
        assert.equal(r.status, 200, what);
        assert.equal(r.headers['content-encoding'] || 'identity', encoding, what);
        assert.match(r.headers['content-type'], type, what);
        assert.equal(r.headers.vary, 'Accept-Encoding', `${what}: caches must keep the encodings apart`);
        assert.equal(Number(r.headers['content-length']), r.body.length, what);
        assert.ok(kDecode[encoding](r.body).equals(original), `${what}: the copy is the file`);
        if (encoding !== 'identity' && original.length > 4096) {
          assert.ok(r.body.length < original.length / 2, `${what}: ${r.body.length} of ${original.length} bytes`);
        }
      }
    }
    // A browser revalidating its copy is told it is still good, compressed or not.
    const first = await get(site.url + 'coilrush.wasm', { 'Accept-Encoding': 'gzip' });
    const again = await get(site.url + 'coilrush.wasm', {
      'Accept-Encoding': 'gzip', 'If-Modified-Since': first.headers['last-modified'],
    });
    assert.equal(again.status, 304);
  });

  // The bound holds what the browser takes. The gzip figure (what a browser without brotli
  // takes) is scripts/web/build.sh's to print against the same budget: it is about 1.3 times
  // the brotli one, so a program grown past the budget there is flagged by the build first.
  test('the first load is at most 800 KB as the browser takes it, a third of its size', async (t) => {
    let raw = 0;
    let gzip = 0;
    for (const name of kFirstLoad) {
      raw += (await get(site.url + name, { 'Accept-Encoding': 'identity' })).body.length;
      gzip += (await get(site.url + name, { 'Accept-Encoding': 'gzip' })).body.length;
    }
    t.diagnostic(`first load: ${raw} bytes, ${gzip} gzip-compressed`);
    assert.ok(gzip < raw / 2.5, `${gzip} of ${raw} bytes gzip-compressed`);

    // The browser's own count, on a cold cache up to the first frame: every byte it took.
    const { page, context } = await phonePage(browser);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    const sent = new Map();
    const encodings = new Map();
    cdp.on('Network.responseReceived', (e) => {
      encodings.set(new URL(e.response.url).pathname, e.response.headers['Content-Encoding'] || e.response.headers['content-encoding']);
    });
    cdp.on('Network.loadingFinished', (e) => sent.set(e.requestId, e.encodedDataLength));
    await page.goto(site.url + '?nosw');
    await waitFor(page, () => window.coilrushPage.firstFrameMs !== null);
    const total = [...sent.values()].reduce((a, b) => a + b, 0);
    t.diagnostic(`the browser took ${total} bytes`);
    assert.ok(total <= 800 * 1024, `the browser took ${total} bytes`);
    assert.ok(total <= gzip, `the browser took ${total} bytes, more than the gzip copies`);
    for (const name of ['/', '/page.js', '/coilrush.js', '/coilrush.wasm']) {
      assert.ok(encodings.get(name), `${name} came compressed`);
    }
    await context.close();
  });
});

describe('a load that fails', () => {
  test('says so in plain words, and its retry button loads the game', async () => {
    const faulty = await serveSiteWithFaults();
    try {
      for (const fault of ['missing-wasm', 'missing-script']) {
        faulty.setFault(fault);
        const { page, context } = await phonePage(browser);
        await page.goto(faulty.url + '?nosw');
        await page.waitForSelector('#problem', { state: 'visible', timeout: 60000 });
        const text = await page.textContent('#problem');
        assert.match(text, /could not load.*try again/i, fault);
        assert.doesNotMatch(text, /ASSERTIONS|Aborted|wasm|fetch|undefined|Error/, `${fault}: "${text}"`);
        assert.equal(await page.isVisible('#start'), false, `${fault}: no sound note over the message`);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'retry', fault);

        faulty.setFault(null);
        await page.click('#retry');
        await waitFor(page, () => window.coilrushPage && window.coilrushPage.firstFrameMs !== null);
        await waitState(page, (s) => s.frames > 10);
        assert.equal(await page.isVisible('#problem'), false, fault);
        await context.close();
      }
    } finally {
      faulty.stop();
    }
  });
});

describe('the console', () => {
  test("carries the game's log lines as plain text, without terminal codes", async () => {
    const { page, context } = await phonePage(browser);
    const lines = [];
    page.on('console', (m) => lines.push(m.text()));
    // --verbose echoes every log line, the styled ones among them.
    await page.goto(site.url + '?nosw&verbose&scene=Menu');
    await waitState(page, (s) => s.scene === 'Menu' && s.frames > 30);
    assert.ok(lines.length >= 2, `the game logged ${lines.length} lines`);
    // eslint-disable-next-line no-control-regex
    const coded = lines.filter((l) => /[\x00-\x08\x0b-\x1f\x7f]/.test(l));
    assert.deepEqual(coded, []);
    assert.ok(!lines.some((l) => /<\/?(b|i|color)\b/.test(l)), 'markup is taken out, not shown');
    await context.close();
  });
});

// A PNG's width and height, from its header.
function pngSize(file) {
  const b = readFileSync(file);
  assert.equal(b.subarray(1, 4).toString(), 'PNG', file);
  return `${b.readUInt32BE(16)}x${b.readUInt32BE(20)}`;
}

describe('installable', () => {
  test('the manifest names the app, takes any orientation and has both kinds of icon and screenshots', async () => {
    const manifest = JSON.parse((await get(site.url + 'manifest.webmanifest')).body.toString());
    assert.equal(typeof manifest.id, 'string');
    assert.equal(new URL(manifest.id, site.url).href, site.url, 'the id is the start page');
    assert.equal(manifest.orientation, 'any', 'portrait play is supported');
    assert.ok(manifest.description.length > 20);
    for (const purpose of ['any', 'maskable']) {
      const icons = manifest.icons.filter((i) => i.purpose === purpose);
      assert.ok(icons.some((i) => i.sizes === '512x512'), `a 512 px ${purpose} icon`);
      for (const icon of icons) assert.equal(pngSize(path.join(siteDir, icon.src)), icon.sizes, icon.src);
    }
    assert.deepEqual(manifest.icons.filter((i) => !['any', 'maskable'].includes(i.purpose)), [],
                     'a maskable icon is cropped; shown as it is, it would lose its edge');
    assert.deepEqual(manifest.screenshots.map((s) => s.form_factor).sort(), ['narrow', 'wide']);
    for (const shot of manifest.screenshots) {
      assert.equal(pngSize(path.join(siteDir, shot.src)), shot.sizes, shot.src);
      assert.ok(shot.label, shot.src);
    }
  });

  test('the audits that do not depend on timing pass on a phone', async () => {
    const lhr = await audit(site.url, ['accessibility', 'best-practices']);
    const a11y = lhr.categories.accessibility.score;
    const practices = lhr.categories['best-practices'].score;
    assert.ok(a11y >= 0.95, `accessibility ${a11y}: ${shortfalls(lhr, 'accessibility').join('; ')}`);
    assert.equal(practices, 1, `best practices ${practices}: ${shortfalls(lhr, 'best-practices').join('; ')}`);
  });
});
