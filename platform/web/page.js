// The page around the program: the canvas it draws on, the queue of keyboard and mouse events
// it reads, the saved game kept in the browser's storage, and the status it ends with.
(function () {
  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d");
  const image = context.createImageData(320, 200);
  const status = document.getElementById("status");
  const events = [];

  // Keys the program reads, whose browser action (help, reload, scrolling, going back) must
  // not happen while it runs.
  const programKeys = new Set(["Enter", "Backspace", "Escape", "ArrowUp", "ArrowDown", "ArrowLeft",
    "ArrowRight", "Insert", "Delete", "End", "Home", "PageUp", "PageDown", "Tab", " ",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10"]);

  function pixel(e) {
    const r = canvas.getBoundingClientRect();
    const x = Math.floor((e.clientX - r.left) * 320 / r.width);
    const y = Math.floor((e.clientY - r.top) * 200 / r.height);
    return [Math.min(319, Math.max(0, x)), Math.min(199, Math.max(0, y))];
  }

  document.addEventListener("keydown", (e) => {
    if (e.metaKey) return;
    const printable = e.key.length === 1 && !e.ctrlKey;
    if (programKeys.has(e.key) || printable || (e.altKey && "ms".includes(e.key.toLowerCase())))
      e.preventDefault();
    events.push([1, e.ctrlKey ? 1 : 0, e.altKey ? 1 : 0, 0, 0, e.key]);
    window.veldaroKeyAt = performance.now();
  });
  canvas.addEventListener("mousemove", (e) => events.push([2, ...pixel(e), 0, 0]));
  canvas.addEventListener("mousedown", (e) => {
    canvas.focus();
    if (e.button === 0 || e.button === 2) events.push([3, ...pixel(e), e.button === 2 ? 1 : 0, 1]);
    e.preventDefault();
  });
  canvas.addEventListener("mouseup", (e) => {
    if (e.button === 0 || e.button === 2) events.push([3, ...pixel(e), e.button === 2 ? 1 : 0, 0]);
  });
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());

  window.Module = {
    canvas: canvas,
    veldaroEvents: events,
    veldaroShow(rgba) {
      image.data.set(rgba);
      context.putImageData(image, 0, 0);
      if (!window.veldaroFirstPicture) window.veldaroFirstPicture = performance.now();
      window.veldaroPictures = (window.veldaroPictures || 0) + 1;
      // The time from a key to the first picture after it, for the browser test's figures.
      if (window.veldaroKeyAt !== undefined) {
        window.veldaroKeyToPicture = performance.now() - window.veldaroKeyAt;
        window.veldaroKeyAt = undefined;
      }
    },
    veldaroEnded(code) {
      window.veldaroStatus = code;
      status.textContent = "Veldaro ended with status " + code + ". Reload the page to start again.";
    },
    // The saved game lives in /save, kept in the browser's IndexedDB across reloads.
    veldaroSyncFiles() {
      FS.syncfs(false, (err) => { if (err) console.warn("Veldaro: the saved game was not kept", err); });
    },
    preRun: [function () {
      ENV.VELDARO_DATA = "/data";
      FS.mkdir("/save");
      FS.mount(IDBFS, {}, "/save");
      addRunDependency("save");
      FS.syncfs(true, (err) => {
        if (err) console.warn("Veldaro: no saved game could be read", err);
        FS.chdir("/save");
        removeRunDependency("save");
      });
    }],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };
})();

// "download my games": the free games the program keeps as PGN beside the saved game
// (games.pgn in the page's storage), handed to the browser as a file. The link sits under the
// picture.
(function () {
  const link = document.createElement("a");
  link.href = "#";
  link.id = "games";
  link.textContent = "download my games";
  link.addEventListener("click", (e) => {
    e.preventDefault();
    let games;
    try {
      games = FS.readFile("/save/games.pgn");
    } catch (err) {
      document.getElementById("status").textContent = "No free game has been kept yet.";
      return;
    }
    const url = URL.createObjectURL(new Blob([games], { type: "application/x-chess-pgn" }));
    const save = document.createElement("a");
    save.href = url;
    save.download = "games.pgn";
    save.click();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  });
  document.querySelector("main").appendChild(link);
})();
