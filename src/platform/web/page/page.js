// The page around the program: the screen on the canvas, the start that unlocks sound, the
// keyboard and the on-screen keys, the audio clock, full screen and the screenshot. The program
// (verdanis.js and its .wasm) calls the `page` object below while it runs; `window.verdanis`
// tells how it is going. The same script runs in the served folder, where it fetches the
// program and the pictures and keeps them for offline visits, and in the one-file page
// (verdanis.html), which carries them inside.
'use strict';

(() => {
  const kPictureFiles = 'data/';
  const kMaxFiles = 64;
  const kMaxQueuedKeys = 64;
  const kVolume = 0.18;  // a square wave is loud
  // A running audio clock costs the machine even in silence: after this long without a tone
  // it is paused, and it runs on from where it stopped when the next tone comes.
  const kAudioRestMs = 1500;
  // How long the audio clock may take to run once asked; a clock the browser keeps from running
  // longer than this is no clock, and the program's sound keeps its time silently.
  const kAudioStartMs = 500;
  // The picture fills 15/16 of the window's largest 4:3 area each way, less where the buttons
  // and the on-screen keys leave less; the border colour shows around.
  const kPictureShare = 15 / 16;
  // A pressed on-screen key shows so at least this long, so that a quick tap is seen.
  const kPressShownMs = 120;

  const canvas = document.getElementById('screen');
  // Desynchronized: the canvas reaches the display without going through the page's
  // compositing each time.
  const screen = canvas.getContext('2d', {alpha: false, desynchronized: true});
  const screenImage = new ImageData(640, 200);
  // Black, the border's colour, until the program's first screen: not the browser's white.
  new Uint32Array(screenImage.data.buffer).fill(0xFF000000);
  // Where the screen is shown at 640 device pixels wide or more, the canvas holds its own
  // 640 x 200 pixels and the browser enlarges it (page.css: pixelated), so a step of the help
  // line hands it one text row, not a window-sized picture. Narrower, the browser would blur
  // it: the canvas is then the shown size and the page draws each device pixel from this copy.
  let scaledByPage = false;
  const native = document.createElement('canvas');
  native.width = 640;
  native.height = 200;
  const nativeContext = native.getContext('2d');
  const notice = document.getElementById('notice');
  const stage = document.getElementById('stage');
  const keysRow = document.getElementById('keys');
  const keyboardButton = document.getElementById('keyboard');
  const touchScreen = window.matchMedia('(pointer: coarse)');

  // What the page is doing, for anyone who looks (the browser test reads it).
  const status = {
    phase: 'loading',  // loading, ready, running, ended, failed
    readyAt: null,       // ms after navigation: the program can start
    startedAt: null,     // ms after navigation: it started
    firstFrameAt: null,  // ms after navigation: its first screen was drawn
    frames: 0,
    tonesStarted: 0,
    tonesEnded: 0,
    exitStatus: null,
    errors: [],
    filesFound: 0,
    tones: [],  // the first tones played: [frequency, start, stop] on the audio clock
  };
  window.verdanis = status;

  let program = null;  // the module once loaded
  let startWanted = false;
  let audio = null;
  let audioWanted = false;  // the start key came: the audio clock is made after the first screen
  let output = null;  // the gain node every tone goes through
  let openTone = null;  // {frequency, at, stopAt, node, entry (in status.tones)}
  // Tones on the audio clock that have not ended: the program hands over a tune's notes ahead.
  const scheduled = new Set();
  // Tones given while the audio clock is still to be made; they play on it from its start.
  const waitingTones = [];
  let sounding = 0;       // tones started and not yet ended
  let resting = false;    // the audio clock is paused by the page, not by the browser
  let restTimer = null;
  let askedAt = null;     // when the page last asked the audio clock to run
  const keys = [];
  let wake = null;
  let shownBorder = null;

  function say(text, where) {
    notice.textContent = text;
    notice.className = where || '';
    notice.hidden = !text;
  }

  function fail(message) {
    if (status.phase === 'failed') return;
    status.errors.push(String(message));
    status.phase = 'failed';
    say("VERDANIS s'est arrêté sur une erreur. Rechargez la page pour recommencer.");
  }

  // ---- the screen

  // The width of the largest 4:3 area inside width x height.
  function tubeWidth(width, height) {
    return Math.floor(width * 3 / 4) > height ? Math.floor(height * 4 / 3) : width;
  }

  // The screen's place on the page, inside the stage (between the buttons and the keys), in
  // whole device pixels so that each of them shows the screen pixel under its centre.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const area = stage.getBoundingClientRect();
    const left = Math.round(area.left * ratio);
    const top = Math.round(area.top * ratio);
    const width = Math.max(1, Math.floor(area.width * ratio));
    const height = Math.max(1, Math.floor(area.height * ratio));
    const share = Math.floor(tubeWidth(Math.floor(window.innerWidth * ratio),
                                       Math.floor(window.innerHeight * ratio)) * kPictureShare);
    let pictureWidth = Math.max(1, Math.min(share, tubeWidth(width, height)));
    // Whole device pixels for each screen column where that costs little of the size, so every
    // column of a letter is as wide as the next.
    const whole = Math.floor(pictureWidth / 640) * 640;
    if (whole >= 640 && whole >= pictureWidth * 0.8) pictureWidth = whole;
    const pictureHeight = Math.max(1, Math.round(pictureWidth * 3 / 4));
    scaledByPage = pictureWidth < 640;
    const canvasWidth = scaledByPage ? pictureWidth : 640;
    const canvasHeight = scaledByPage ? pictureHeight : 200;
    if (canvas.width !== canvasWidth || canvas.height !== canvasHeight) {
      canvas.width = canvasWidth;
      canvas.height = canvasHeight;
    }
    canvas.style.width = pictureWidth / ratio + 'px';
    canvas.style.height = pictureHeight / ratio + 'px';
    canvas.style.left = (left + Math.floor((width - pictureWidth) / 2)) / ratio + 'px';
    canvas.style.top = (top + Math.floor((height - pictureHeight) / 2)) / ratio + 'px';
    show(0, 200);
  }

  // Shows the screen's pixel rows first .. end - 1 from screenImage.
  function show(first, end) {
    if (!scaledByPage) {
      screen.putImageData(screenImage, 0, 0, 0, first, 640, end - first);
      return;
    }
    nativeContext.putImageData(screenImage, 0, 0, 0, first, 640, end - first);
    // The device rows whose centres fall on those rows, each the screen pixel under its centre.
    const top = Math.max(0, Math.ceil(first * canvas.height / 200 - 0.5));
    const bottom = Math.min(canvas.height, Math.ceil(end * canvas.height / 200 - 0.5));
    screen.save();
    screen.beginPath();
    screen.rect(0, top, canvas.width, bottom - top);
    screen.clip();
    screen.imageSmoothingEnabled = false;
    screen.drawImage(native, 0, 0, canvas.width, canvas.height);
    screen.restore();
  }

  function cssColour(rgb) {
    return '#' + rgb.toString(16).padStart(6, '0');
  }

  // ---- sound

  // The browser's first audio clock of a visit takes it a good part of a tenth of a second to
  // make, all of it on the page's thread: it is made once the program's first screen has been
  // painted, which the start key's activation of the page allows (a browser that tells nothing
  // of that activation gets it inside the key press). Until then the clock counts as about to
  // run, at 0: the first tones wait for it and are played on it from its start.
  function unlockAudio() {
    if (audio || !audioWanted || status.phase === 'ended' || status.phase === 'failed') return;
    const Context = window.AudioContext || window.webkitAudioContext;
    try {
      audio = new Context({latencyHint: 'interactive'});
      output = audio.createGain();
      output.gain.value = kVolume;
      output.connect(audio.destination);
      askedAt = performance.now();
      if (audio.state !== 'running') audio.resume().catch(() => {});
    } catch (e) {
      audio = null;  // the program runs silently, on time all the same
      audioWanted = false;
    }
    for (const tone of waitingTones.splice(0)) {
      if (audio && (tone.stopAt === null || tone.stopAt > tone.at)) play(tone);
    }
  }

  // A key press or click lets the page ask again for a clock that the browser kept from
  // running (one that wants the asking inside the press itself).
  function nudgeAudio() {
    if (!audio) {
      unlockAudio();
    } else if (audio.state === 'suspended' && !resting) {
      askedAt = performance.now();
      audio.resume().catch(() => {});
    }
  }

  function play(tone) {
    wakeAudio();
    const node = audio.createOscillator();
    node.type = 'square';
    node.frequency.value = tone.frequency;
    node.connect(output);
    node.onended = () => {
      status.tonesEnded += 1;
      sounding -= 1;
      scheduled.delete(tone);
      node.disconnect();
      restWhenSilent();
    };
    node.start(tone.at);
    if (tone.stopAt !== null) node.stop(tone.stopAt);
    sounding += 1;
    tone.node = node;
    scheduled.add(tone);
  }

  function restWhenSilent() {
    clearTimeout(restTimer);
    restTimer = null;
    if (sounding > 0 || !audio || audio.state !== 'running') return;
    restTimer = setTimeout(() => {
      restTimer = null;
      if (sounding > 0 || audio.state !== 'running') return;
      resting = true;
      audio.suspend().catch(() => {});
    }, kAudioRestMs);
  }

  function wakeAudio() {
    clearTimeout(restTimer);
    restTimer = null;
    if (!resting) return;
    resting = false;
    askedAt = performance.now();
    audio.resume().catch(() => {});
  }

  // ---- what the program calls

  const page = {
    // The pixel rows first .. end - 1 of the screen changed (`pixels` holds them, RGBA).
    present(pixels, first, end, border) {
      if (end > first) {
        screenImage.data.set(pixels, first * 640 * 4);
        show(first, end);
      }
      // Set only when it changes: the whole page is painted again each time.
      const colour = cssColour(border);
      if (colour !== shownBorder) document.body.style.background = shownBorder = colour;
      status.frames += 1;
      if (status.firstFrameAt === null) {
        status.firstFrameAt = performance.now();
        // Once this screen has been painted (or soon, in a tab the browser does not paint).
        requestAnimationFrame(() => setTimeout(unlockAudio, 0));
        setTimeout(unlockAudio, 200);
      }
    },
    takeKey() {
      return keys.shift();
    },
    sleep(ms) {
      return new Promise((resolve) => {
        const timer = setTimeout(() => {
          wake = null;
          resolve();
        }, ms);
        wake = () => {
          clearTimeout(timer);
          wake = null;
          resolve();
        };
      });
    },
    // The audio clock, or -1 when there is none to play on (not unlocked, closed, or held by
    // the browser). Paused by the page, or about to run or to be made, it still counts: tones
    // wait for it.
    audioTime() {
      if (audio ? audio.state === 'closed' : !audioWanted) return -1;
      const now = audio ? audio.currentTime : 0;  // a clock still to be made starts at 0
      if (audio && (audio.state === 'running' || resting)) return now;
      return askedAt !== null && performance.now() - askedAt < kAudioStartMs ? now : -1;
    },
    audioRate() {
      return audio ? audio.sampleRate : 48000;
    },
    toneStart(frequency, at) {
      const tone = {frequency, at, stopAt: null, node: null};
      if (audio) play(tone); else waitingTones.push(tone);
      tone.entry = status.tones.length < 64 ? [frequency, at, null] : null;
      if (tone.entry) status.tones.push(tone.entry);
      status.tonesStarted += 1;
      openTone = tone;
    },
    // The tone last started stops at `at`; a later call for it moves its end.
    toneStop(at) {
      if (!openTone) return;
      openTone.stopAt = Math.max(at, 0);
      if (openTone.node) openTone.node.stop(openTone.stopAt);
      if (openTone.entry) openTone.entry[2] = at;
    },
    // Every tone given stops at `at` (0: at once); those due to start later never sound.
    silence(at) {
      const end = (tone) => {
        tone.stopAt = Math.max(Math.min(tone.stopAt === null ? Infinity : tone.stopAt, at),
                               tone.at, 0);
        if (tone.node) {
          tone.node.stop(tone.stopAt);
          if (tone.stopAt <= tone.at) tone.node.disconnect();  // not a sample of it
        }
        if (tone.entry) tone.entry[2] = tone.stopAt;
      };
      scheduled.forEach(end);
      waitingTones.forEach(end);
      openTone = null;
    },
    savePng(pixels, width, height, name) {
      const picture = document.createElement('canvas');
      picture.width = width;
      picture.height = height;
      const context = picture.getContext('2d');
      const image = context.createImageData(width, height);
      image.data.set(pixels);
      context.putImageData(image, 0, 0);
      picture.toBlob((blob) => {
        if (!blob) return;
        const link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);
      }, 'image/png');
    },
    filesPending() {
      return fetching;
    },
    async waitForFiles() {
      await fetched;
      handOver();
    },
    ended(exitStatus) {
      status.exitStatus = exitStatus;
      status.phase = 'ended';
      waitingTones.length = 0;
      if (audio) audio.close().catch(() => {});
      say('VERDANIS est terminé. Rechargez la page pour recommencer.', 'bottom');
    },
  };

  // ---- starting

  function start() {
    if (status.phase !== 'ready' || !startWanted) return;
    status.phase = 'running';
    status.startedAt = performance.now();
    if (!audio) askedAt = status.startedAt;  // the clock to come counts from here
    say('');
    try {
      program.callMain([]);
    } catch (e) {
      fail(e);
    }
  }

  function wantStart() {
    if (startWanted) return;
    startWanted = true;
    audioWanted = Boolean(window.AudioContext || window.webkitAudioContext);
    if (!navigator.userActivation) unlockAudio();
    if (status.phase === 'loading') say('Chargement…');
    start();
  }

  // The one-file page (its head says so) carries the program's WebAssembly and the pictures
  // inside, in base64, after this script: from a file (file://) a browser fetches nothing.
  // Null on the served page; a damaged or cut copy of the file throws.
  const packedPage = document.querySelector('meta[name="verdanis-packed"]') !== null;
  const kDamagedPage = 'Ce fichier verdanis.html est abîmé ou incomplet : copiez-le de nouveau.';

  function packedProgram() {
    if (!packedPage) return null;
    const wasm = document.getElementById('packed-wasm');
    const files = document.getElementById('packed-files');
    if (!wasm || !files) throw new Error('the program is not all there');
    return {
      wasm: fromBase64(wasm.textContent.trim()),
      files: JSON.parse(files.textContent).map(([name, bytes]) => [name, fromBase64(bytes)]),
    };
  }

  function fromBase64(text) {
    if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  // The pictures are fetched while the program loads and handed over as they come; a read of a
  // picture that is still on its way waits for the fetches to end.
  const arrived = [];
  let fetching = true;
  let fetched = null;

  async function fetchFiles() {
    let names = [];
    try {
      const index = await fetch(kPictureFiles + 'index.txt');
      if (index.ok) names = (await index.text()).split(/\r?\n/);
    } catch (e) {
      // No index: every picture is missing, and the program says so in its own way.
    }
    names = names.map((n) => n.trim()).filter((n) => n && !n.startsWith('#')).slice(0, kMaxFiles);
    await Promise.all(names.map(async (name) => {
      try {
        const response = await fetch(kPictureFiles + encodeURIComponent(name));
        if (!response.ok) return;  // missing, as a file that is not there
        arrived.push([name, new Uint8Array(await response.arrayBuffer())]);
        handOver();
      } catch (e) {
        // Missing too.
      }
    }));
    fetching = false;
  }

  function handOver() {
    if (!program) return;
    for (const [name, bytes] of arrived.splice(0)) {
      const nameBytes = program.lengthBytesUTF8(name) + 1;
      const namePointer = program._malloc(nameBytes);
      const bytesPointer = program._malloc(Math.max(bytes.length, 1));
      program.stringToUTF8(name, namePointer, nameBytes);
      program.HEAPU8.set(bytes, bytesPointer);
      status.filesFound += program._verdanis_add_file(namePointer, bytesPointer, bytes.length);
      program._free(bytesPointer);
      program._free(namePointer);
    }
  }

  async function load() {
    let packed = null;
    try {
      packed = packedProgram();
    } catch (e) {
      fail(e);
      say(kDamagedPage);
      return;
    }
    if (packed) {
      arrived.push(...packed.files);
      fetching = false;
      fetched = Promise.resolve();
    } else if (location.protocol === 'file:') {
      status.phase = 'failed';
      say('Ouvrez plutôt verdanis.html, dans le même dossier : il marche depuis un fichier. ' +
          'Cette page-ci demande un serveur web (par exemple « python3 -m http.server » ' +
          'dans son dossier).');
      return;
    } else {
      fetched = fetchFiles();
      window.addEventListener('load', keepForOffline);
    }
    try {
      const options = {page, noInitialRun: true, onAbort: fail};
      if (packed) options.wasmBinary = packed.wasm;
      program = await createVerdanis(options);
      handOver();
    } catch (e) {
      fail(e);
      if (packed) say(kDamagedPage);
      return;
    }
    status.phase = 'ready';
    status.readyAt = performance.now();
    if (startWanted) start();
  }

  // The service worker (sw.js) keeps the page, the program and the pictures, so that the page
  // starts again with the network off.
  function keepForOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }

  // ---- keys, taps, clicks, full screen

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(() => {});
    }
  }

  function screenshot() {
    if (program && status.phase !== 'loading') program._verdanis_screenshot();
  }

  const kModifiers = new Set(['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'OS']);

  function onKeyDown(event) {
    if (event.key === 'F11' || (event.key === 'Enter' && event.altKey)) {
      event.preventDefault();
      if (!event.repeat) toggleFullscreen();
      return;
    }
    if (event.key === 'F5' && event.ctrlKey) {
      event.preventDefault();
      if (!event.repeat) screenshot();
      return;
    }
    // The browser keeps its own shortcuts (Ctrl+W, Ctrl+R, the developer tools, ...).
    const altGr = event.getModifierState && event.getModifierState('AltGraph');
    if (event.key === 'F12' || event.metaKey ||
        (event.ctrlKey && !altGr && !kModifiers.has(event.key))) {
      return;
    }
    event.preventDefault();  // F1, F10, arrows, Tab, Backspace, space: the program's
    if (event.isComposing) return;
    programKey(event.key, event.repeat);
  }

  // A key for the program, by its key value, from the keyboard or the on-screen keys. The
  // first one only starts the program.
  function programKey(value, repeat) {
    if (!startWanted) {
      wantStart();
      return;
    }
    if (status.phase !== 'running') return;
    nudgeAudio();
    if (keys.length < kMaxQueuedKeys) keys.push({value, repeat});
    if (wake) wake();
  }

  function showKeys(shown) {
    keysRow.hidden = !shown;
    keyboardButton.setAttribute('aria-pressed', String(shown));
    fit();
  }

  // Each on-screen key sends its key value as the keyboard's key would, and shows its press.
  function pressOnScreen(button, event) {
    event.preventDefault();  // no focus, no emulated mouse
    const pressedAt = performance.now();
    button.classList.add('pressed');
    const release = () => {
      button.removeEventListener('pointerup', release);
      button.removeEventListener('pointercancel', release);
      button.removeEventListener('pointerleave', release);
      const left = kPressShownMs - (performance.now() - pressedAt);
      setTimeout(() => button.classList.remove('pressed'), Math.max(0, left));
    };
    button.addEventListener('pointerup', release);
    button.addEventListener('pointercancel', release);
    button.addEventListener('pointerleave', release);
    programKey(button.dataset.key, false);
  }

  window.addEventListener('keydown', onKeyDown);
  window.addEventListener('pointerdown', () => {
    if (startWanted && status.phase === 'running') nudgeAudio();
    wantStart();
  });
  // A touch activates the page only when the finger lifts: the sound a tap started is asked
  // for again then (once the first screen is up, as after a key).
  window.addEventListener('pointerup', (event) => {
    if (event.pointerType !== 'mouse' && status.firstFrameAt !== null &&
        status.phase === 'running') {
      nudgeAudio();
    }
  });
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);
  window.addEventListener('error', (event) => fail(event.message));
  window.addEventListener('unhandledrejection', (event) => fail(event.reason));
  for (const button of document.querySelectorAll('#bar button')) {
    button.addEventListener('mousedown', (event) => event.preventDefault());  // keep the focus
  }
  document.getElementById('fullscreen').addEventListener('click', toggleFullscreen);
  document.getElementById('screenshot').addEventListener('click', screenshot);
  keyboardButton.addEventListener('click', () => showKeys(keysRow.hidden));
  for (const button of keysRow.querySelectorAll('button')) {
    button.addEventListener('pointerdown', (event) => pressOnScreen(button, event));
  }
  // With the on-screen keys out, a tap on the screen is the space bar: "Pressez une touche"
  // pages go on.
  stage.addEventListener('pointerdown', () => {
    if (!keysRow.hidden) programKey(' ', false);
  });
  touchScreen.addEventListener('change', () => showKeys(touchScreen.matches));

  // What the audio clock is doing: none, running, resting (paused by the page), suspended, closed.
  status.audio = () => (!audio ? 'none' : resting ? 'resting' : audio.state);

  // The raw screen, as the headless runner's shots hold it: text, or a PBM in base64.
  status.screenDump = () => {
    if (!program) return null;
    const sizePointer = program._malloc(4);
    const pointer = program._verdanis_screen_dump(sizePointer);
    const size = program.HEAP32[sizePointer >> 2];
    program._free(sizePointer);
    const bytes = program.HEAPU8.slice(pointer, pointer + size);
    if (bytes[0] === 0x74) return new TextDecoder().decode(bytes);  // "text"
    let binary = '';
    for (const b of bytes) binary += String.fromCharCode(b);
    return btoa(binary);
  };

  if (touchScreen.matches) say('Touchez l\'écran pour commencer');
  showKeys(touchScreen.matches);
  // The one-file page's program and pictures follow this script: they are read once all there.
  if (packedPage && document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', load);
  } else {
    load();
  }
})();
