// The page around the program: the canvas it draws on, the queue of keyboard, mouse and touch
// events it reads, the learner's files kept in the browser's storage (by one tab at a time),
// the page's own texts in the learner's language, and each run of the course from loading to
// its end and a new start.
(function () {
  "use strict";
  const $ = (id) => document.getElementById(id);
  const canvas = $("screen");
  const context = canvas.getContext("2d");
  const image = context.createImageData(320, 200);
  const events = [];

  // ---- the page's texts, in the program's order of languages --------------------------------
  const languages = ["it", "en", "fr", "de", "es"];
  const texts = {
    it: {
      ready: "Veldaro: mouse, tastiera o tocco. Fine chiede di uscire; Alt+M o Menu torna al menu.",
      loading: "Caricamento di Veldaro…",
      noFile: "Veldaro non ha potuto caricare {0}. Controlla la connessione e ricarica la pagina.",
      fromFile: "Questa pagina è stata aperta come file: Veldaro ha bisogno di un server web. " +
        "Esegui ./veldaro.sh serve e apri http://127.0.0.1:8080/, oppure metti i file su un server web.",
      otherTab: "Veldaro è già aperto in un'altra scheda di questo browser. Continua lì; " +
        "quando quella scheda è chiusa, il corso parte qui.",
      ended: "Veldaro è terminato.",
      failed: "Veldaro è terminato con lo stato {0}. {1}",
      again: "Ricomincia", menu: "Menu", erase: "Cancella", enter: "Invio",
      games: "scarica le mie partite", noGames: "Nessuna partita libera è stata ancora salvata.",
      download: "scarica i miei progressi", load: "carica i miei progressi",
      loadAsk: "Sostituire i progressi salvati in questo browser con quelli del file? " +
        "Il corso poi ricomincia.",
      notProgress: "Questo file non contiene progressi salvati da Veldaro.",
      notKept: "Il browser non ha potuto salvare i progressi: {0}",
    },
    en: {
      ready: "Veldaro: mouse, keyboard or touch. End asks to quit; Alt+M or Menu goes back to the menu.",
      loading: "Loading Veldaro…",
      noFile: "Veldaro could not load {0}. Check the connection, then reload the page.",
      fromFile: "This page was opened as a file: Veldaro needs a web server. Run ./veldaro.sh serve " +
        "and open http://127.0.0.1:8080/, or put the files on a web server.",
      otherTab: "Veldaro is already open in another tab of this browser. Go on there; once that " +
        "tab is closed, the course starts here.",
      ended: "Veldaro has ended.",
      failed: "Veldaro ended with status {0}. {1}",
      again: "Start again", menu: "Menu", erase: "Erase", enter: "Enter",
      games: "download my games", noGames: "No free game has been kept yet.",
      download: "download my progress", load: "load my progress",
      loadAsk: "Replace the progress kept in this browser with the file's? The course then " +
        "starts again.",
      notProgress: "This file is not progress saved by Veldaro.",
      notKept: "The browser could not keep the progress: {0}",
    },
    fr: {
      ready: "Veldaro : souris, clavier ou toucher. Fin demande de quitter ; Alt+M ou Menu " +
        "revient au menu.",
      loading: "Chargement de Veldaro…",
      noFile: "Veldaro n'a pas pu charger {0}. Vérifiez la connexion, puis rechargez la page.",
      fromFile: "Cette page a été ouverte comme fichier : Veldaro a besoin d'un serveur web. " +
        "Lancez ./veldaro.sh serve et ouvrez http://127.0.0.1:8080/, ou placez les fichiers sur " +
        "un serveur web.",
      otherTab: "Veldaro est déjà ouvert dans un autre onglet de ce navigateur. Continuez-y ; " +
        "dès que cet onglet est fermé, le cours démarre ici.",
      ended: "Veldaro est terminé.",
      failed: "Veldaro s'est terminé avec le statut {0}. {1}",
      again: "Recommencer", menu: "Menu", erase: "Effacer", enter: "Entrée",
      games: "télécharger mes parties", noGames: "Aucune partie libre n'a encore été gardée.",
      download: "télécharger ma progression", load: "charger ma progression",
      loadAsk: "Remplacer la progression gardée dans ce navigateur par celle du fichier ? " +
        "Le cours recommence ensuite.",
      notProgress: "Ce fichier n'est pas une progression enregistrée par Veldaro.",
      notKept: "Le navigateur n'a pas pu garder la progression : {0}",
    },
    de: {
      ready: "Veldaro: Maus, Tastatur oder Touch. Ende fragt nach dem Beenden; Alt+M oder Menü " +
        "führt zum Menü zurück.",
      loading: "Veldaro wird geladen…",
      noFile: "Veldaro konnte {0} nicht laden. Prüfen Sie die Verbindung und laden Sie die Seite neu.",
      fromFile: "Diese Seite wurde als Datei geöffnet: Veldaro braucht einen Webserver. Starten " +
        "Sie ./veldaro.sh serve und öffnen Sie http://127.0.0.1:8080/, oder legen Sie die " +
        "Dateien auf einen Webserver.",
      otherTab: "Veldaro ist schon in einem anderen Tab dieses Browsers offen. Machen Sie dort " +
        "weiter; sobald jener Tab geschlossen ist, startet der Kurs hier.",
      ended: "Veldaro wurde beendet.",
      failed: "Veldaro endete mit Status {0}. {1}",
      again: "Neu starten", menu: "Menü", erase: "Löschen", enter: "Eingabe",
      games: "meine Partien herunterladen", noGames: "Es wurde noch keine freie Partie gespeichert.",
      download: "meinen Fortschritt herunterladen", load: "meinen Fortschritt laden",
      loadAsk: "Den in diesem Browser gespeicherten Fortschritt durch den der Datei ersetzen? " +
        "Der Kurs beginnt dann neu.",
      notProgress: "Diese Datei ist kein von Veldaro gespeicherter Fortschritt.",
      notKept: "Der Browser konnte den Fortschritt nicht speichern: {0}",
    },
    es: {
      ready: "Veldaro: ratón, teclado o táctil. Fin pregunta si salir; Alt+M o Menú vuelve al menú.",
      loading: "Cargando Veldaro…",
      noFile: "Veldaro no pudo cargar {0}. Compruebe la conexión y vuelva a cargar la página.",
      fromFile: "Esta página se abrió como archivo: Veldaro necesita un servidor web. Ejecute " +
        "./veldaro.sh serve y abra http://127.0.0.1:8080/, o ponga los archivos en un servidor web.",
      otherTab: "Veldaro ya está abierto en otra pestaña de este navegador. Siga allí; cuando " +
        "esa pestaña se cierre, el curso empieza aquí.",
      ended: "Veldaro ha terminado.",
      failed: "Veldaro terminó con el estado {0}. {1}",
      again: "Empezar de nuevo", menu: "Menú", erase: "Borrar", enter: "Intro",
      games: "descargar mis partidas", noGames: "Todavía no se ha guardado ninguna partida libre.",
      download: "descargar mi progreso", load: "cargar mi progreso",
      loadAsk: "¿Sustituir el progreso guardado en este navegador por el del archivo? El curso " +
        "empieza entonces de nuevo.",
      notProgress: "Este archivo no es un progreso guardado por Veldaro.",
      notKept: "El navegador no pudo guardar el progreso: {0}",
    },
  };
  // Until the learner chooses, the browser's language where the course has it.
  let language = languages.find((l) => navigator.language.toLowerCase().startsWith(l)) || "en";
  const text = (key, args) => texts[language][key].replace(/\{(\d)\}/g, (_, i) => args[i]);

  // The status line keeps what it says, to say it again in another language.
  const status = $("status");
  let said = ["loading", []];
  function say(key, ...args) {
    said = [key, args];
    status.textContent = text(key, args);
  }
  const bar = document.createElement("progress");
  function loading(fraction) {
    say("loading");
    bar.value = Math.min(1, fraction);
    status.append(bar);
  }
  const labels = { menu: $("menu"), again: $("again"), download: $("download"), load: $("load"),
                   games: $("games") };
  function speak(l) {
    language = l;
    document.documentElement.lang = l;
    for (const [key, element] of Object.entries(labels)) element.textContent = text(key, []);
    for (const button of $("pad").children) {
      if (button.dataset.text) button.textContent = text(button.dataset.text, []);
    }
    if (said[0] === "loading") loading(bar.value);
    else say(said[0], ...said[1]);
  }

  // ---- one run of the course ----------------------------------------------------------------
  let run = null;  // the running (or last) program: its module, its files
  let running = false;

  function press(key, ctrl, alt) {
    if (!running) return;
    events.push([1, ctrl ? 1 : 0, alt ? 1 : 0, 0, 0, key]);
    window.veldaroKeyAt = performance.now();
  }

  // The learner's files live in /save, kept in the browser's IndexedDB by the tab that holds
  // the course. The writes of one answer (two or three within milliseconds) go out as one, and
  // never two at a time.
  const storage = { dirty: false, busy: false, timer: 0, waiting: [] };
  function keep() {
    storage.dirty = true;
    if (!storage.timer && !storage.busy) storage.timer = setTimeout(write, 200);
  }
  function write() {
    clearTimeout(storage.timer);
    storage.timer = 0;
    if (storage.busy) return;
    if (!storage.dirty || !run) {
      storage.waiting.splice(0).forEach((done) => done());
      return;
    }
    storage.dirty = false;
    storage.busy = true;
    window.veldaroStorageWrites = (window.veldaroStorageWrites || 0) + 1;
    run.FS.syncfs(false, (err) => {
      storage.busy = false;
      if (err) say("notKept", String(err));
      write();
    });
  }
  // Resolves once every file written so far is in storage.
  const written = () => new Promise((done) => { storage.waiting.push(done); write(); });
  addEventListener("pagehide", write);

  // The end of a run: the keys are the browser's again, the files go to storage, the lock
  // goes to a waiting tab, and the course can start again.
  let unlock = () => {};
  function finish(code, ...words) {
    running = false;
    window.veldaroStatus = code;
    say(...words);
    labels.again.hidden = false;
    labels.menu.hidden = true;
    written().then(unlock);
  }

  // A file that did not load, or the program stopped by a fault of its own.
  function failed(what) {
    if (window.veldaroStatus !== undefined || said[0] === "noFile") return;
    if (running) return finish(-1, "failed", -1, String(what));
    const file = /veldaro\.(data|wasm|js)/.exec(String(what));
    say("noFile", file ? file[0] : "veldaro.js");
  }

  function start(release) {
    unlock = release;
    events.length = 0;
    window.veldaroStatus = window.veldaroFirstPicture = undefined;
    window.veldaroPictures = 0;
    const printed = [];
    loading(0);
    navigator.storage?.persist?.();
    const m = run = {
      canvas: canvas,
      veldaroEvents: events,
      veldaroShow(rgba) {
        image.data.set(rgba);
        context.putImageData(image, 0, 0);
        if (said[0] === "loading") say("ready");
        if (!window.veldaroFirstPicture) window.veldaroFirstPicture = performance.now();
        window.veldaroPictures = (window.veldaroPictures || 0) + 1;
        // The time from a key to the first picture after it, for the browser test's figures.
        if (window.veldaroKeyAt !== undefined) {
          window.veldaroKeyToPicture = performance.now() - window.veldaroKeyAt;
          window.veldaroKeyAt = undefined;
        }
      },
      veldaroLanguage: (n) => speak(languages[n] || "en"),
      veldaroSyncFiles: keep,
      veldaroEnded(code) {
        if (code === 0) finish(code, "ended");
        else finish(code, "failed", code, printed.slice(-2).join(" "));
      },
      // "Downloading data... (loaded/total)" while the data file comes.
      setStatus(s) {
        const n = /\((\d+)\/(\d+)\)/.exec(s);
        if (n && said[0] === "loading") loading(Number(n[1]) / Number(n[2]));
      },
      onRuntimeInitialized() { running = true; },
      onAbort: failed,
      preRun: [function () {
        m.ENV.VELDARO_DATA = "/data";
        m.FS.mkdir("/save");
        m.FS.mount(m.FS.filesystems.IDBFS, {}, "/save");
        m.addRunDependency("save");
        m.FS.syncfs(true, (err) => {
          if (err) say("notKept", String(err));
          m.FS.chdir("/save");
          m.removeRunDependency("save");
        });
      }],
      print: (line) => { printed.push(line); console.log(line); },
      printErr: (line) => { printed.push(line); console.warn(line); },
    };
    createVeldaro(m).catch(failed);
  }

  // ---- one tab at a time ----------------------------------------------------------------------
  // The course runs in the tab that holds the lock; another tab of the same browser says so and
  // starts once that one is closed, so no tab writes back an older copy of the learner's files.
  function whenAlone(start) {
    if (!navigator.locks) return askTabs(start);
    const hold = () => new Promise((release) => start(release));
    navigator.locks.request("veldaro-course", { ifAvailable: true }, (lock) => {
      if (lock) return hold();
      say("otherTab");
      return navigator.locks.request("veldaro-course", hold);
    });
  }
  // Browsers have no locks for a page served over plain HTTP from another machine: there the
  // tabs ask each other on a broadcast channel. The tab running the course answers a newcomer's
  // question and says when it stops; of two tabs asking at once, the one with the smaller
  // number goes first.
  const tabs = { channel: null, me: Math.random(), holding: false, asking: null };
  function askTabs(start) {
    if (!tabs.channel) {
      tabs.channel = new BroadcastChannel("veldaro-course");
      tabs.channel.onmessage = ({ data }) => {
        if (data.kind === "who" && tabs.holding) tabs.channel.postMessage({ kind: "here" });
        if (tabs.asking && (data.kind === "here" || data.kind === "who" && data.id < tabs.me))
          tabs.asking.answered = true;
        if (data.kind === "gone" && tabs.asking) ask();
      };
      addEventListener("pagehide", () => tabs.holding && tabs.channel.postMessage({ kind: "gone" }));
    }
    tabs.asking = { start };
    ask();
  }
  function ask() {
    const asking = tabs.asking;
    if (asking.timer) return;
    asking.answered = false;
    tabs.channel.postMessage({ kind: "who", id: tabs.me });
    asking.timer = setTimeout(() => {
      asking.timer = 0;
      if (asking.answered) {
        say("otherTab");
        setTimeout(() => tabs.asking === asking && ask(), 5000);  // that tab may have crashed
        return;
      }
      tabs.asking = null;
      tabs.holding = true;
      asking.start(() => {
        tabs.holding = false;
        tabs.channel.postMessage({ kind: "gone" });
      });
    }, 300);
  }

  function begin() {
    labels.again.hidden = true;
    labels.menu.hidden = false;
    whenAlone(start);
  }

  // ---- keys, mouse and touch --------------------------------------------------------------------
  // Only the keys the program reads are kept from the browser; after the program has ended,
  // every key is the browser's again.
  document.addEventListener("keydown", (e) => {
    if (!running || e.metaKey || e.isComposing) return;
    const name = run._veldaro_key_name();
    run.stringToUTF8(e.key, name, 32);
    if (!run._veldaro_reads_key(name, e.ctrlKey ? 1 : 0, e.altKey ? 1 : 0)) return;
    e.preventDefault();
    press(e.key, e.ctrlKey, e.altKey);
  });

  // A mouse moves the corner of the program's pointer picture; a finger or a pen puts its hot
  // spot, 4 pixels right of and below that corner, where it touches.
  function pixel(e) {
    const r = canvas.getBoundingClientRect();
    const offset = e.pointerType === "mouse" ? 0 : 4;
    const x = Math.floor((e.clientX - r.left) * 320 / r.width) - offset;
    const y = Math.floor((e.clientY - r.top) * 200 / r.height) - offset;
    return [Math.min(319, Math.max(0, x)), Math.min(199, Math.max(0, y))];
  }
  const touchScreen = () => document.documentElement.classList.add("touch");
  if (matchMedia("(any-pointer: coarse)").matches) touchScreen();
  canvas.addEventListener("pointerdown", (e) => {
    if (e.pointerType !== "mouse") touchScreen();
    e.preventDefault();
    canvas.focus();
    if (e.button !== 0 && e.button !== 2) return;
    canvas.setPointerCapture(e.pointerId);
    const [x, y] = pixel(e);
    events.push([2, x, y, 0, 0], [3, x, y, e.button === 2 ? 1 : 0, 1]);
  });
  canvas.addEventListener("pointermove", (e) => events.push([2, ...pixel(e), 0, 0]));
  for (const type of ["pointerup", "pointercancel"]) {
    canvas.addEventListener(type, (e) => {
      if (e.button === 0 || e.button === 2 || type === "pointercancel")
        events.push([3, ...pixel(e), e.button === 2 ? 1 : 0, 0]);
    });
  }
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());

  // The pad under the picture on a touch screen: the keys of Lesson 1's square names.
  const padKeys = [..."abcdefgh12345678"].map((k) => [k, k.toUpperCase()])
    .concat([["Backspace", "erase"], ["Enter", "enter"]]);
  for (const [key, label] of padKeys) {
    const button = document.createElement("button");
    button.type = "button";
    button.dataset.key = key;
    if (key.length > 1) {
      button.dataset.text = label;
      button.className = "wide";
    } else {
      button.textContent = label;
    }
    button.addEventListener("click", () => press(key, false, false));
    $("pad").append(button);
  }
  // The menu request, as Alt+M.
  labels.menu.addEventListener("click", () => press("m", false, true));
  labels.again.addEventListener("click", begin);

  // ---- the learner's files, to take to another browser ---------------------------------------
  // A tar archive of the files in /save, read back by "load my progress".
  function tar(files) {
    const blocks = [];
    for (const [name, data] of files) {
      const header = new Uint8Array(512);
      const put = (s, at) => { for (let i = 0; i < s.length; ++i) header[at + i] = s.charCodeAt(i); };
      const octal = (n, width) => n.toString(8).padStart(width - 1, "0");
      put(name, 0);
      put(octal(0o644, 8), 100);
      put(octal(0, 8), 108);
      put(octal(0, 8), 116);
      put(octal(data.length, 12), 124);
      put(octal(Math.floor(Date.now() / 1000), 12), 136);
      put("        ", 148);
      put("ustar\u000000", 257);
      put(octal(header.reduce((a, b) => a + b, 0), 7) + "\0 ", 148);
      blocks.push(header, data, new Uint8Array((512 - data.length % 512) % 512));
    }
    blocks.push(new Uint8Array(1024));
    return new Blob(blocks, { type: "application/x-tar" });
  }
  // The files of such an archive, or null when it is none: plain names, at most 1 MiB each.
  function untar(bytes) {
    const files = [];
    const field = (at, n) => String.fromCharCode(...bytes.subarray(at, at + n)).replace(/\0.*$/s, "");
    for (let at = 0; at + 512 <= bytes.length; ) {
      const header = bytes.subarray(at, at + 512);
      if (header.every((b) => b === 0)) return files.length ? files : null;
      let sum = 0;
      header.forEach((b, i) => { sum += i >= 148 && i < 156 ? 32 : b; });
      const size = parseInt(field(at + 124, 12), 8);
      const name = field(at, 100);
      if (field(at + 257, 5) !== "ustar" || parseInt(field(at + 148, 8), 8) !== sum ||
          !(size >= 0 && size <= 1 << 20) || !/^[A-Za-z0-9_-][A-Za-z0-9._-]*$/.test(name) ||
          !"0\0".includes(String.fromCharCode(bytes[at + 156])) || at + 512 + size > bytes.length)
        return null;
      files.push([name, bytes.slice(at + 512, at + 512 + size)]);
      at += 512 + Math.ceil(size / 512) * 512;
    }
    return null;
  }
  const saved = () => run.FS.readdir("/save").filter((n) => run.FS.isFile(run.FS.stat("/save/" + n).mode));

  labels.download.addEventListener("click", (e) => {
    if (!run || !run.FS) return e.preventDefault();
    const files = saved().map((n) => [n, run.FS.readFile("/save/" + n)]);
    const link = labels.download;
    URL.revokeObjectURL(link.href);
    link.href = URL.createObjectURL(tar(files));
    link.download = "veldaro-progress.tar";
  });
  // The free games the program keeps as PGN beside the saved game.
  labels.games.addEventListener("click", (e) => {
    if (!run || !run.FS || !saved().includes("games.pgn")) {
      e.preventDefault();
      if (run && run.FS) say("noGames");
      return;
    }
    const link = labels.games;
    URL.revokeObjectURL(link.href);
    link.href = URL.createObjectURL(
        new Blob([run.FS.readFile("/save/games.pgn")], { type: "application/x-chess-pgn" }));
    link.download = "games.pgn";
  });
  labels.load.addEventListener("click", (e) => {
    e.preventDefault();
    if (run && run.FS) $("progressfile").click();
  });
  // The files replace those kept here, and the course starts again from them.
  $("progressfile").addEventListener("change", async (e) => {
    const file = e.target.files[0];
    e.target.value = "";
    if (!file) return;
    const files = untar(new Uint8Array(await file.arrayBuffer()));
    if (!files) return say("notProgress");
    if (!confirm(text("loadAsk", []))) return;
    running = false;  // the program gets no more input, and its own writes stop here
    run.veldaroSyncFiles = () => {};
    for (const n of saved()) run.FS.unlink("/save/" + n);
    for (const [n, data] of files) run.FS.writeFile("/save/" + n, data);
    storage.dirty = true;
    await written();
    location.reload();
  });

  speak(language);
  if (location.protocol === "file:") {
    say("fromFile");
    return;
  }
  // veldaro.js comes after the page's own code, so that its failure to load can be told.
  addEventListener("error", (e) => failed(e.message + " " + (e.filename || "")));
  const script = document.createElement("script");
  script.src = "veldaro.js";
  script.onload = begin;
  script.onerror = () => failed("veldaro.js");
  document.body.append(script);
})();
