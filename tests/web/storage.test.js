// The profile in the browser's page storage, in the system's headless Chromium: a reload keeps
// it, a damaged value is kept aside while the game starts afresh, and a storage the browser
// blocks only warns, once, while the game plays on.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, phonePage, serveSite, waitState } from './web-support.js';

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

const playing = (s) => s.match && s.match.isGameStarted && !s.ui.panels.includes('LoadingPanel');
const profileKeys = (page) => page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('coilrush:')));

describe('progress in the browser', () => {
  test('a reload keeps the games played', async () => {
    const { page, context } = await phonePage(browser, { portrait: false });
    await page.goto(site.url + '?scene=Game&seed=2');
    const first = await waitState(page, (s) => s.prefs && s.prefs.GamesPlayed >= 1);
    assert.equal(first.prefs.GamesPlayed, 1);
    // The page reads the state between frames: the frame that wrote the count has saved it.
    await page.reload();
    const second = await waitState(page, (s) => s.prefs && s.prefs.GamesPlayed >= 2);
    assert.equal(second.prefs.GamesPlayed, 2);
    await context.close();
  });

  test('a damaged value is kept aside and the game starts afresh', async () => {
    const { page, context } = await phonePage(browser, { portrait: false });
    await page.goto(site.url + '?scene=Game&seed=2');
    await waitState(page, (s) => s.prefs && s.prefs.GamesPlayed >= 1);
    const [key] = (await profileKeys(page)).filter((k) => k.endsWith('.json'));
    assert.ok(key, 'the profile is in the page storage');
    await page.evaluate((k) => localStorage.setItem(k, '{"GamesPlayed": 41, "Coins": '), key);
    await page.reload();
    const fresh = await waitState(page, (s) => s.prefs && s.prefs.GamesPlayed >= 1);
    assert.ok(fresh.prefs.GamesPlayed < 41, 'the damaged value is not read');
    assert.ok(fresh.log.some((line) => line.startsWith('prefs:') || line.includes('prefs:')), fresh.log.join('\n'));
    const kept = await page.evaluate(() => Object.entries(localStorage)
      .filter(([k]) => k.includes('.damaged')).map(([, v]) => v));
    assert.deepEqual(kept, ['{"GamesPlayed": 41, "Coins": ']);
    await context.close();
  });

  test('a blocked storage only warns, once, and the game plays on', async () => {
    const { page, context } = await phonePage(browser, { portrait: false });
    await context.addInitScript(() => {
      Object.defineProperty(window, 'localStorage', {
        configurable: true,
        get() { throw new DOMException('storage is switched off', 'SecurityError'); },
      });
    });
    await page.goto(site.url + '?scene=Game&seed=4');
    const running = await waitState(page, (s) => playing(s) && s.frames > 120);
    const warnings = running.log.filter((line) => line.includes('prefs:') && line.includes('storage'));
    assert.equal(warnings.length, 1, warnings.join('\n'));
    assert.ok(running.prefs.GamesPlayed >= 1, 'the profile still works in memory');
    assert.equal(await page.isVisible('#problem'), false);
    await context.close();
  });
});

