// The browser build in the system's headless Chromium, played as a phone player would: the
// first tap anywhere starts the sound, one thumb steers while the other holds boost, a hidden tab stands
// still and a second visit plays offline. The game's state comes from the page, as the same snapshot JSON a native run writes.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { frames, launchBrowser, phonePage, serveSite, state, until, waitFor, waitState } from './web-support.js';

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

const isPlayer = (s) => s.tag === 'PlayerHead';
const player = (snapshot) => snapshot.snakes.find(isPlayer);
// The match runs and its loading panel has made way for the controls.
const playing = (s) => s.match && s.match.isGameStarted && !s.ui.panels.includes('LoadingPanel') && player(s);

// Where the page's touch controls are, in CSS pixels: the layout scales its 1280 x 720
// reference between the screen's width and height, as the game's canvas does.
function boostButtonCentre(viewport, ratio) {
  const w = viewport.width * ratio;
  const h = viewport.height * ratio;
  const scale = Math.pow(2, (Math.log2(w / 1280) + Math.log2(h / 720)) / 2);
  const fromCorner = (36 + 136 / 2) * scale / ratio;
  return { x: viewport.width - fromCorner, y: viewport.height - fromCorner };
}

describe('a phone in portrait', () => {
  test('the first tap starts the sound; one thumb steers while the other holds boost', async () => {
    // A bot may end the match before the thumbs are checked (a busy machine runs the page's
    // first seconds in long frames); such a match says nothing about touch, so a fresh one
    // with the next seed is played, a few times at most.
    for (let seed = 5; seed < 11; seed++) {
      if (await twoThumbs(seed)) return;
    }
    assert.fail('every match ended before the thumbs were checked');
  });

  // Waits for `predicate`, or gives null when the match ends first.
  async function untilOrEnd(page, predicate, what) {
    const s = await waitState(page, (st) => (st.match && st.match.isGameFinished) || predicate(st), 60000, what);
    return s.match && s.match.isGameFinished ? null : s;
  }

  async function twoThumbs(seed) {
    const { page, context } = await phonePage(browser, { portrait: true });
    await page.goto(site.url + `?scene=Game&seed=${seed}`);
    await waitFor(page, () => window.coilrushPage.soundOpen);
    assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'suspended',
                 'sound must wait for the first tap');

    // The note asks for a tap and takes none itself: the tap lands on the game.
    assert.match(await page.textContent('#start'), /^Tap anywhere/);
    await page.touchscreen.tap(40, 700);
    await waitFor(page, () => Module.SDL2.audioContext.state === 'running');
    assert.equal(await page.isVisible('#start'), false);

    const started = await waitState(page, playing);
    assert.equal(started.controlType, 0, 'a touch-first page plays with the touch controls');

    // Steering thumb on the left half: down, then a drag to the right.
    const cdp = await context.newCDPSession(page);
    const touch = (type, touchPoints) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
    // A thumb lands, then slides over the next frames, as a hand does.
    const steer = { x: 110, y: 520, id: 1 };
    await touch('touchStart', [steer]);
    await frames(page, 2);
    for (let dx = 20; dx <= 70; dx += 25) {
      await touch('touchMove', [{ ...steer, x: steer.x + dx }]);
      await frames(page, 1);
    }
    const held = { ...steer, x: steer.x + 70 };
    await touch('touchMove', [held]);
    const steering = await waitState(page, (s) => {
      if (s.match && s.match.isGameFinished) return true;
      const p = player(s);
      return p && s.joystickHelper && s.joystickHelper.x - p.x > 2.5;
    }, 60000, 'a target to the right');
    if (steering.match && steering.match.isGameFinished) {
      await context.close();
      return false;
    }
    const p = player(steering);
    assert.ok(Math.abs(steering.joystickHelper.y - p.y) < 0.5, 'the target lies to the right of the head');
    assert.equal(p.moveSpeedBoost, 1, 'no boost while only the steering thumb is down');

    // Boost thumb on the button at the bottom right, the steering thumb still held.
    const boost = { ...boostButtonCentre(page.viewportSize(), 3), id: 2 };
    await touch('touchStart', [held, boost]);
    const boosting = await untilOrEnd(page, (s) => player(s) && player(s).moveSpeedBoost > 1, 'a boost');
    if (!boosting) {
      await context.close();
      return false;
    }
    assert.ok(boosting.sounds.some((snd) => snd.id === 8), 'a boost start sounds');
    assert.ok(boosting.joystickHelper.x - player(boosting).x > 2.5, 'the boost thumb does not steer');

    // Lifting the boost thumb ends the boost; the snake keeps the steering thumb's heading.
    await touch('touchEnd', [boost]);  // the browser's protocol ends the points it is given
    const cruising = await untilOrEnd(page, (s) => player(s) && player(s).moveSpeedBoost === 1, "the boost's end");
    if (!cruising) {
      await context.close();
      return false;
    }
    assert.ok(cruising.joystickHelper.x - player(cruising).x > 2.5);
    await touch('touchEnd', [held]);
    await context.close();
    return true;
  }

  test('a hidden tab stands still and is silent; back, the match waits under its pause card', async () => {
    const { page, context } = await phonePage(browser, { portrait: true });
    await page.goto(site.url + '?scene=Game&seed=9');
    await waitFor(page, () => window.coilrushPage.soundOpen);
    await page.touchscreen.tap(40, 700);
    await waitState(page, playing);
    await waitFor(page, () => Module.SDL2.audioContext.state === 'running');

    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);

    await setHidden(true);
    const hidden = await state(page);
    await waitFor(page, () => Module.SDL2.audioContext.state === 'suspended');
    await page.waitForTimeout(300);  // room for frames that must not come
    const stillHidden = await state(page);
    assert.equal(stillHidden.frames, hidden.frames, 'a hidden page runs no frames');
    assert.equal(stillHidden.time, hidden.time);

    await setHidden(false);
    await waitFor(page, () => Module.SDL2.audioContext.state === 'running');
    const card = await waitState(page, (s) => s.ui.panels.includes('PausePanel'), 60000, 'the pause card');
    assert.ok(card.time - hidden.time < 0.5, 'the time away is not played in one step');
    await page.keyboard.press('Space');
    const resumed = await waitState(page, (s) => !s.ui.panels.includes('PausePanel') && s.time > card.time + 0.2,
                                    60000, 'the match going on');
    assert.ok(player(resumed), 'the player plays on');
    await context.close();
  });
});

describe('a desktop page', () => {
  test('the first key starts the sound and reaches the menu, whose focus is on PLAY', async () => {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await context.newPage();
    await page.goto(site.url + '?touch=0&scene=Menu');
    const menu = await waitState(page, (s) => s.scene === 'Menu' && s.frames > 90, 60000, 'the menu');
    await waitFor(page, () => window.coilrushPage.soundOpen);
    assert.ok(menu.ui.texts.some((t) => t.text === 'PLAY'));
    assert.ok(!menu.ui.texts.some((t) => t.text === 'Quit'), 'a page cannot end itself: no Quit');
    assert.ok(!menu.ui.texts.some((t) => t.text === 'More'), 'no page named at build time: no More');
    assert.match(await page.textContent('#start'), /^Click or press a key/, 'no "tap" for a mouse');
    assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'suspended');
    await page.keyboard.press('Enter');
    await waitFor(page, () => Module.SDL2.audioContext.state === 'running');
    assert.equal(await page.isVisible('#start'), false);
    await waitState(page, (s) => s.ui.panels.includes('ModeSelectionPanel'), 60000, 'the modes');
    await context.close();
  });
});

describe('installable', () => {
  test('the second visit loads and plays with the network off', async () => {
    const { page, context } = await phonePage(browser, { portrait: true });
    await page.goto(site.url);
    await until(page, async () => (await navigator.serviceWorker.ready).active !== null &&
                                  navigator.serviceWorker.controller !== null);
    await waitFor(page, () => window.coilrushPage.firstFrameMs !== null);
    const manifest = await (await page.request.get(site.url + 'manifest.webmanifest')).json();
    assert.equal(manifest.display, 'fullscreen');
    assert.ok(manifest.icons.length >= 2);

    await context.setOffline(true);
    await page.reload();
    await waitFor(page, () => window.coilrushPage.firstFrameMs !== null);
    const offline = await waitState(page, (s) => s.frames > 10);
    assert.ok(offline.scene);
    await context.close();
  });
});
