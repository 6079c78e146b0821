// A player's name in a script the game's font lacks, in the system's headless Chromium: the
// page's own text drawing draws its letters into an offscreen canvas, and their pixels reach
// the game's picture, never a '?'.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, serveSite, waitFor, waitState } from './web-support.js';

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

// Every text the page draws with fillText, and how many pixels each read back held ink.
function watchPageText() {
  window.coilrushTextDrawn = [];
  window.coilrushInkRead = [];
  for (const proto of [globalThis.CanvasRenderingContext2D?.prototype,
                       globalThis.OffscreenCanvasRenderingContext2D?.prototype]) {
    if (!proto) continue;
    const fillText = proto.fillText;
    proto.fillText = function (text, ...rest) {
      window.coilrushTextDrawn.push(String(text));
      return fillText.call(this, text, ...rest);
    };
    const getImageData = proto.getImageData;
    proto.getImageData = function (...args) {
      const data = getImageData.apply(this, args);
      let inked = 0;
      for (let i = 3; i < data.data.length; i += 4) if (data.data[i] > 64) inked++;
      window.coilrushInkRead.push(inked);
      return data;
    };
  }
}

describe('names in any script', () => {
  test('a CJK name is drawn through the page text and shown whole on the menu card', async () => {
    const name = '蛇 Ünïcødé 🐍';
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    await context.addInitScript(watchPageText);
    const page = await context.newPage();
    await page.goto(site.url + '?touch=0&scene=Menu');
    await waitState(page, (s) => s.scene === 'Menu' && s.prefs, 60000, 'the menu');
    const key = await page.evaluate(() =>
      Object.keys(localStorage).find((k) => k.startsWith('coilrush:') && k.endsWith('.json')));
    assert.ok(key, 'the profile is in the page storage');
    await page.evaluate(([k, n]) => {
      const profile = JSON.parse(localStorage.getItem(k));
      profile.PlayerName = n;
      localStorage.setItem(k, JSON.stringify(profile));
    }, [key, name]);
    await page.reload();
    const menu = await waitState(page, (s) => s.scene === 'Menu' && s.frames > 30, 60000, 'the menu again');
    assert.ok(menu.ui.texts.some((t) => t.object === 'PlayerName' && t.text === name),
              JSON.stringify(menu.ui.texts.filter((t) => t.object === 'PlayerName')));
    await waitFor(page, () => window.coilrushTextDrawn.includes('蛇'));
    const drawn = await page.evaluate(() => window.coilrushTextDrawn);
    assert.ok(drawn.includes('🐍'), JSON.stringify(drawn));
    assert.ok(!drawn.includes('Ü'), 'letters the game font has are its own: ' + JSON.stringify(drawn));
    const ink = await page.evaluate(() => window.coilrushInkRead);
    assert.ok(ink.some((n) => n > 20), 'the page drew ink for the glyph: ' + JSON.stringify(ink));
    await context.close();
  });
});
