// The page around the browser build: sizes the canvas, starts sound on the first input, pauses the
// game while the tab is out of sight, answers the game's questions about the device and lets
// the page's own scripts (and tests) read the game's state.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const start = document.getElementById('start');
  const problem = document.getElementById('problem');
  const notice = document.getElementById('notice');
  const params = new URLSearchParams(location.search);

  // Touch-first: the main pointer is a finger. ?touch=1 or ?touch=0 decides for a test or a
  // desktop with a touch screen.
  function touchFirst() {
    if (params.has('touch')) return params.get('touch') !== '0';
    const coarse = window.matchMedia && matchMedia('(pointer: coarse)').matches;
    const fine = window.matchMedia && matchMedia('(any-pointer: fine)').matches;
    return coarse || (navigator.maxTouchPoints > 0 && !fine);
  }

  // SDL sizes the canvas's backing store as its CSS size times devicePixelRatio. Phones get
  // their full density; a big high-density screen is capped so the pixel count (the fill rate
  // every frame pays for) stays near a dense phone's.
  const kMaxPixels = 1290 * 2796;
  const own = Object.getOwnPropertyDescriptor(window, 'devicePixelRatio') ||
              Object.getOwnPropertyDescriptor(Window.prototype, 'devicePixelRatio');
  if (own && own.get && own.configurable !== false) {
    const nativeRatio = () => own.get.call(window) || 1;
    Object.defineProperty(window, 'devicePixelRatio', {
      configurable: true,
      get() {
        const cssPixels = Math.max(1, innerWidth * innerHeight);
        return Math.max(1, Math.min(nativeRatio(), Math.sqrt(kMaxPixels / cssPixels)));
      },
    });
  }

  // Query parameters become the game's command line: ?scene=Game&seed=7&autopilot gives
  // --scene Game --seed 7 --autopilot. "touch" and "nosw" (no offline copy) are the page's own.
  const pageParams = new Set(['touch', 'nosw']);
  const args = [];
  for (const [key, value] of params) {
    if (pageParams.has(key)) continue;
    args.push('--' + key);
    if (value !== '') args.push(value);
  }

  function audioContext() {
    return (window.Module && Module.SDL2 && Module.SDL2.audioContext) || null;
  }
  let unlocked = false;
  function syncAudio() {
    const ctx = audioContext();
    if (!ctx) return;
    if (unlocked && !document.hidden) {
      if (ctx.state === 'suspended') ctx.resume().catch(() => {});
    } else if (ctx.state === 'running') {
      ctx.suspend().catch(() => {});
    }
  }

  // A load or a run that fails shows the player what happened in plain words and a button
  // that tries again; what the toolkit said goes to the console for whoever looks into it.
  const kProblems = {
    load: ['Coilrush could not load. Check your connection, then try again.', 'Try again'],
    stopped: ['Coilrush stopped because of a problem. Reload the page to play on.', 'Reload'],
  };
  // The game opens its sound device a few frames after its first one: the page takes the
  // device in hand as soon as it is there (silent until the first tap, quiet while hidden).
  function watchForSound() {
    if (audioContext()) {
      page.soundOpen = true;
      syncAudio();
      return;
    }
    requestAnimationFrame(watchForSound);
  }

  function showProblem(kind) {
    if (problem.style.display === 'block') return;
    const [text, action] = kProblems[kind];
    document.getElementById('problem-text').textContent = text;
    const retry = document.getElementById('retry');
    retry.textContent = action;
    retry.onclick = () => location.reload();
    start.classList.add('gone');
    notice.style.display = 'none';
    problem.style.display = 'block';
    retry.focus();
  }

  // One tab at a time owns the profile, as one running copy does on the desktop: the page asks
  // the browser for the profile's lock before the game starts, and the game asks the page
  // (coilrushClaimProfile) when it opens the profile. A tab without the lock plays on without
  // saving and says so; once the tab that held it has closed, a reload here saves again.
  const kProfileLock = 'coilrush-profile';
  const profile = { owner: null };  // true: this tab; false: another tab; null: cannot tell
  const profileDecided = new Promise((decided) => {
    const locks = navigator.locks;
    if (!locks || typeof locks.request !== 'function') return decided();
    const hold = (lock) => {
      if (!lock) return null;
      profile.owner = true;
      decided();
      return new Promise(() => {});  // held until the page goes away
    };
    locks.request(kProfileLock, { ifAvailable: true }, (lock) => {
      if (lock) return hold(lock);
      // A tab that is reloading or closing gives the lock back a moment after this page starts.
      const giveUp = new AbortController();
      const timer = setTimeout(() => giveUp.abort(), 1000);
      locks.request(kProfileLock, { signal: giveUp.signal }, (held) => {
        clearTimeout(timer);
        return hold(held);
      }).catch(() => {
        profile.owner = false;
        decided();
      });
      return null;
    }).catch((e) => {
      console.warn('page: no profile lock: ' + e);
      decided();
    });
  });

  let watchingOwner = false;
  function profileHeldElsewhere() {
    showNotice('Coilrush is open in another tab: this tab plays without saving');
    if (watchingOwner) return;
    watchingOwner = true;
    // Granted once the owner has gone; given straight back, as the game here cannot save now.
    navigator.locks.request(kProfileLock, () => {
      showNotice('The other tab has closed: tap here to reload and save your progress', () => location.reload());
    }).catch(() => {});
  }

  // The notice sits over the top of the game, where the timer and the score are: it stays
  // until the player's next tap (the one on "tap to play", usually), which it lets through.
  function showNotice(text, onTap) {
    notice.textContent = text;
    notice.classList.toggle('tap', !!onTap);
    notice.onclick = onTap || null;
    notice.style.display = 'block';
  }
  document.addEventListener('pointerdown', (event) => {
    if (event.target !== notice) notice.style.display = 'none';
  }, true);

  const page = {
    firstFrameMs: null,  // from navigation to the first frame the game drew
    readyMs: null,       // from navigation to the game's program being compiled and started
    started: false,      // the first tap, click or key came: sound may play
    soundOpen: false,    // the game's sound device is open and in the page's hands
    profile,
    state() {
      if (!window.Module || !Module.calledRun) return null;
      return JSON.parse(Module.UTF8ToString(Module._coilrush_state_json()));
    },
  };
  window.coilrushPage = page;

  window.Module = {
    canvas,
    arguments: args,
    coilrushIsMobile: touchFirst,
    // The edges a notch, rounded corners or a home bar cover, in CSS pixels (left, top, right,
    // bottom), read from the page's --safe-* properties; the game keeps its buttons inside.
    coilrushSafeArea() {
      const style = getComputedStyle(document.documentElement);
      return ['left', 'top', 'right', 'bottom'].map(
        (side) => parseFloat(style.getPropertyValue('--safe-' + side)) || 0);
    },
    // 1: this tab may save the profile; 0: another tab holds it; -1: this browser cannot tell.
    coilrushClaimProfile() {
      if (profile.owner === null) return -1;
      if (!profile.owner) profileHeldElsewhere();
      return profile.owner ? 1 : 0;
    },
    // The game starts once the page knows whether this tab owns the profile.
    preRun: [() => {
      Module.addRunDependency('coilrush-profile');
      profileDecided.then(() => Module.removeRunDependency('coilrush-profile'));
    }],
    onRuntimeInitialized() {
      page.readyMs = performance.now();
    },
    coilrushFirstFrame() {
      page.firstFrameMs = performance.now();
      watchForSound();
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort(what) {
      console.warn('page: the game stopped: ' + what);
      showProblem(page.readyMs === null ? 'load' : 'stopped');
    },
  };

  // Say it the way this device is used: a phone is tapped, a desktop clicked or typed on.
  start.textContent = touchFirst()
    ? 'Tap anywhere to turn the sound on'
    : 'Click or press a key to turn the sound on';

  // The first tap, click or key anywhere is the browser's permission to make sound. It is
  // heard on the way down (capture) and left alone, so the game gets the same press: the
  // player's first tap on PLAY both starts the sound and opens the modes. Browsers count a
  // touch's end, a pointer's press or release and a key as permission, so each of them asks.
  const kGestures = ['pointerdown', 'pointerup', 'touchend', 'mousedown', 'keydown'];
  function begin() {
    if (!page.started) {
      page.started = true;
      unlocked = true;
      start.classList.add('gone');
      canvas.focus();
    }
    syncAudio();
    const ctx = audioContext();
    if (ctx && ctx.state === 'running') {
      for (const type of kGestures) window.removeEventListener(type, begin, true);
    }
  }
  for (const type of kGestures) window.addEventListener(type, begin, true);

  function visibilityChanged() {
    if (window.Module && Module.calledRun) Module._coilrush_page_hidden(document.hidden ? 1 : 0);
    syncAudio();
  }
  document.addEventListener('visibilitychange', visibilityChanged);
  // A reload or a closed tab runs no further frame: the game saves what it has not saved yet.
  window.addEventListener('pagehide', () => {
    if (window.Module && Module.calledRun) Module._coilrush_page_leaving();
  });

  // No scrolling, pinching, double-tap zoom, selection or long-press menu anywhere on the page.
  const stop = (event) => event.preventDefault();
  document.addEventListener('touchmove', stop, { passive: false });
  document.addEventListener('gesturestart', stop);
  document.addEventListener('dblclick', stop);
  document.addEventListener('contextmenu', stop);
  document.addEventListener('selectstart', stop);

  // The program loads once the page has painted its first text: the note above shows first,
  // and neither the large download nor the program's start holds it back.
  function loadGame() {
    const script = document.createElement('script');
    script.src = 'coilrush.js';
    script.async = true;
    script.onerror = () => {
      console.warn('page: coilrush.js did not load');
      showProblem('load');
    };
    document.body.appendChild(script);
  }
  let loading = false;
  const loadOnce = () => {
    if (loading) return;
    loading = true;
    loadGame();
  };
  try {
    new PerformanceObserver((list) => {
      if (list.getEntriesByName('first-contentful-paint').length) setTimeout(loadOnce, 0);
    }).observe({ type: 'paint', buffered: true });
  } catch (e) {
    requestAnimationFrame(() => setTimeout(loadOnce, 0));  // a browser that cannot tell
  }
  setTimeout(loadOnce, 250);  // a page opened out of sight paints nothing, yet loads

  if ('serviceWorker' in navigator && location.protocol !== 'file:' && !params.has('nosw')) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch((e) => console.warn('page: no offline copy: ' + e));
    });
  }
})();
