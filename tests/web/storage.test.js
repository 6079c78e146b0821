// The profile in the browser's page storage, in the system's headless Chromium: a reload keeps
// it, a damaged value is kept aside while the game starts afresh, a storage the browser blocks
// only warns, once, while the game plays on, and of two tabs only one saves.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, phonePage, serveSite, waitFor, waitState } from './web-support.js';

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


describe('damaged values', () => {
  const keptAside = (page, key) => page.evaluate((k) => Object.keys(localStorage)
    .filter((name) => name.startsWith(k + '.damaged')).sort()
    .map((name) => [name.slice(k.length), localStorage.getItem(name)]), key);

  test('every damaged value is kept aside whole, each under its own name', async () => {
    const { page, context } = await phonePage(browser, { portrait: false });
    await page.goto(site.url + '?scene=Game&seed=2');
    await waitState(page, (s) => s.prefs && s.prefs.GamesPlayed >= 1);
    const [key] = (await profileKeys(page)).filter((k) => k.endsWith('.json'));
    const damaged = [
      { what: 'a NUL inside', text: '{"GamesPlayed": 42, "Coins": \u0000 and the rest' },
      { what: 'cut short', text: '{"GamesPlayed": 43, "Coins": ' },
    ];
    for (const { what, text } of damaged) {
      await page.evaluate(([k, v]) => localStorage.setItem(k, v), [key, text]);
      await page.reload();
      const s = await waitState(page, (st) => st.prefs && st.prefs.GamesPlayed >= 1);
      assert.ok(s.prefs.GamesPlayed < 41, `${what}: the damaged value is not read`);
      const kept = (await keptAside(page, key)).map(([, v]) => v);
      assert.ok(kept.includes(text), `${what}: kept whole; kept are ${JSON.stringify(kept)}`);
      assert.ok(s.log.some((line) => line.includes('is damaged (') && line.includes('.damaged-')), `${what}:\n${s.log.join('\n')}`);
    }
    const kept = await keptAside(page, key);
    assert.deepEqual(kept.map(([, v]) => v), damaged.map((d) => d.text));
    assert.equal(new Set(kept.map(([name]) => name)).size, damaged.length);
    await context.close();
  });

  test('at most five are kept: the oldest goes first, and the log says which', async () => {
    const { page, context } = await phonePage(browser, { portrait: false });
    await page.goto(site.url + '?scene=Game&seed=2');
    await waitState(page, (s) => s.prefs && s.prefs.GamesPlayed >= 1);
    const [key] = (await profileKeys(page)).filter((k) => k.endsWith('.json'));
    // Five kept from earlier days, out of order; "-2" came after the stamp without a number.
    const earlier = ['20240102-000000-2', '20240102-000000', '20240103-120000', '20240101-235959', '20240104-000000'];
    await page.evaluate(([k, names]) => {
      for (const name of names) localStorage.setItem(k + '.damaged-' + name, 'kept ' + name);
      localStorage.setItem(k, '{"GamesPlayed": 7,');
    }, [key, earlier]);
    await page.reload();
    const s = await waitState(page, (st) => st.prefs && st.prefs.GamesPlayed >= 1);
    const kept = await keptAside(page, key);
    assert.equal(kept.length, 5);
    assert.deepEqual(kept.slice(0, 4).map(([name]) => name),
                     ['.damaged-20240102-000000', '.damaged-20240102-000000-2', '.damaged-20240103-120000', '.damaged-20240104-000000']);
    assert.equal(kept[4][1], '{"GamesPlayed": 7,');
    const dropped = s.log.filter((line) => line.startsWith('storage: removed the oldest damaged copy'));
    assert.equal(dropped.length, 1, s.log.join('\n'));
    assert.ok(dropped[0].includes('.damaged-20240101-235959"'), dropped[0]);
    await context.close();
  });
});

describe('two tabs on one profile', () => {
  const inUse = 'is in use by another running copy of the game, in another tab; playing on without saving this run';
  const stored = (page, key) => page.evaluate((k) => JSON.parse(localStorage.getItem(k)).GamesPlayed, key);

  test('the second tab says so and plays without saving; once the first has gone, a reload saves there', async () => {
    const { page: first, context } = await phonePage(browser, { portrait: false });
    await first.goto(site.url + '?scene=Game&seed=2');
    await waitState(first, (s) => s.prefs && s.prefs.GamesPlayed >= 1);
    const [key] = (await profileKeys(first)).filter((k) => k.endsWith('.json'));

    const second = await context.newPage();
    await second.goto(site.url + '?scene=Game&seed=3');
    const playing = await waitState(second, (s) => s.prefs && s.prefs.GamesPlayed >= 2 && s.frames > 30);
    assert.ok(playing.log.some((line) => line.startsWith('prefs: "') && line.includes(inUse)), playing.log.join('\n'));
    assert.match(await second.textContent('#notice'), /open in another tab: this tab plays without saving/);
    assert.equal(await second.isVisible('#notice'), true);
    // The first tab's profile is untouched by the second's match, and the first tab was never told off.
    assert.equal(await stored(first, key), 1);
    assert.ok(!(await waitState(first, (s) => s.frames > 0)).log.some((line) => line.includes(inUse)));
    assert.equal(await first.isVisible('#notice'), false);

    await first.close();
    await waitFor(second, () => document.getElementById('notice').textContent.includes('other tab has closed'));
    await Promise.all([second.waitForEvent('load'), second.tap('#notice')]);
    const owner = await waitState(second, (s) => s.prefs && s.prefs.GamesPlayed >= 2 && s.frames > 30);
    assert.ok(!owner.log.some((line) => line.includes(inUse)), owner.log.join('\n'));
    assert.equal(await stored(second, key), 2);
    assert.equal(await second.isVisible('#notice'), false);
    await context.close();
  });
});
