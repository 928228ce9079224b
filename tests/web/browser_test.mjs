// The browser build in headless Chromium, served by tools/web/serve.py. A replay script is
// played on the page's canvas with real keys and clicks, and at each "shot" the canvas (320 x 200,
// before any scaling) must be the picture the headless backend drew for the same script, pixel
// for pixel; the program's end leaves the keys to the browser and a "start again" button that
// starts the course anew. Then the bytes of a first load as they came over the wire, the keys
// the page keeps, free play (e2-e4 by clicks, the engine's answer, F7, the page reloaded, F8
// brings it back), a second tab of the course, the page at desktop sizes, and the touch
// journey: a second script played by taps on a phone's screen and the on-page pad and Menu
// button, its pictures checked the same way.
// Prints the page's figures: bytes transferred, first picture, idle CPU, key to picture.
//
//   node browser_test.mjs BUILD_WEB REPLAY_TOOL SCRIPT TOUCH_SCRIPT SERVE_PY
import { execFileSync, spawn } from "node:child_process";
import { readFileSync, writeFileSync, mkdtempSync, mkdirSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { PNG } from "pngjs";
import puppeteer from "puppeteer-core";

const [webDir, replayTool, script, touchScript, serveScript] = process.argv.slice(2);
const failures = [];
const fail = (what) => { failures.push(what); console.log("FAIL " + what); };
const check = (ok, what) => ok ? console.log("ok " + what) : fail(what);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// ---- the reference pictures --------------------------------------------------------------
const shotsDir = mkdtempSync(join(tmpdir(), "veldaro-web-"));
function references(replay, name) {
  const dir = join(shotsDir, name);
  mkdirSync(dir);
  execFileSync(replayTool, [replay, "--out", dir], { stdio: ["ignore", "ignore", "inherit"] });
  return dir;
}
const mouseShots = references(script, "mouse");
const touchShots = references(touchScript, "touch");

// ---- the page, served as ./veldaro.sh serve serves it --------------------------------------
const server = spawn("python3", [serveScript, webDir, "0"], { stdio: ["ignore", "pipe", "inherit"] });
const url = await new Promise((resolve, reject) => {
  server.stdout.once("data", (d) => resolve(/http:\S+/.exec(String(d))[0] + "index.html"));
  server.once("exit", () => reject(new Error("serve.py ended")));
});

const chromium = process.env.CHROMIUM || "/usr/lib/chromium/chromium";
const browser = await puppeteer.launch({
  executablePath: chromium, headless: true,
  // Chromium's sandbox does not start as root.
  args: [...(process.geteuid() === 0 ? ["--no-sandbox"] : []), "--disable-gpu", "--disable-quic",
         "--no-first-run", "--disable-background-networking", "--disable-component-update",
         "--disable-sync"],
});

// Every page of the test reports its errors and the storage's warnings.
async function newPage(context = browser, expectedError = /^$/) {
  const p = await context.newPage();
  p.on("pageerror", (e) => { if (!expectedError.test(e.message)) fail("page error: " + e.message); });
  p.on("console", (m) => { if (/syncfs|in flight/.test(m.text())) fail("console: " + m.text()); });
  return p;
}
let page = await newPage();
await page.setViewport({ width: 960, height: 760 });

async function open() {
  const start = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => window.veldaroFirstPicture, { timeout: 20000 });
  return [Date.now() - start, await page.evaluate(() => window.veldaroFirstPicture)];
}

// Waits until the canvas has not changed for a while (blinking prompts excepted: at most 6 s).
async function settle() {
  let last = -1;
  for (let i = 0; i < 30; ++i) {
    const n = await page.evaluate(() => window.veldaroPictures);
    if (n === last) return;
    last = n;
    await sleep(200);
  }
}

const canvasPixels = () => page.evaluate(() => {
  const c = document.getElementById("screen");
  return Array.from(c.getContext("2d").getImageData(0, 0, 320, 200).data);
});

async function pictureAt(x, y) {
  const box = await (await page.$("#screen")).boundingBox();
  return [box.x + (x + 0.5) * box.width / 320, box.y + (y + 0.5) * box.height / 200];
}

// A click with the pointer's hot spot at (x, y): the mouse moves the pointer's corner, four
// pixels up and left of its hot spot. A tap is made where the hot spot is to be.
let touch = false;
async function click(x, y) {
  if (touch) return page.touchscreen.tap(...await pictureAt(x, y));
  const [px, py] = await pictureAt(x - 4, y - 4);
  await page.mouse.click(px, py);
}
async function tapElement(selector) {
  const box = await (await page.$(selector)).boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

const keyNames = { Space: " ", Return: "Enter", BackSpace: "Backspace", Up: "ArrowUp",
                   Down: "ArrowDown", Left: "ArrowLeft", Right: "ArrowRight" };
async function key(name, modifier) {
  const k = keyNames[name] || name;
  if (touch && (modifier || k === "End")) {
    // No pad key for these: the Menu button asks for the menu, End comes from a keyboard.
    if (modifier === "Alt" && k === "m") return tapElement("#menu");
    if (modifier) throw new Error(`browser test: no way to tap ${modifier}+${name}`);
  } else if (touch) {
    if (!await page.$(`#pad [data-key="${k}"]`)) throw new Error(`browser test: no pad key ${name}`);
    return tapElement(`#pad [data-key="${k}"]`);
  }
  if (modifier) await page.keyboard.down(modifier);
  await page.keyboard.press(k);
  if (modifier) await page.keyboard.up(modifier);
}

// The program draws its pointer at every poll and takes it away again, so a picture caught at
// any moment may hold it or not: pixels that differ are allowed inside one 9 x 9 box, nowhere else.
async function compare(dir, name) {
  await settle();
  const png = PNG.sync.read(readFileSync(join(dir, name + ".png")));
  const got = await canvasPixels();
  let x1 = 320, y1 = 200, x2 = -1, y2 = -1, differing = 0;
  for (let i = 0, j = 0; i < 320 * 200; ++i, j += 4)
    if (png.data[j] !== got[j] || png.data[j + 1] !== got[j + 1] || png.data[j + 2] !== got[j + 2]) {
      ++differing;
      const x = i % 320, y = Math.floor(i / 320);
      x1 = Math.min(x1, x); x2 = Math.max(x2, x); y1 = Math.min(y1, y); y2 = Math.max(y2, y);
    }
  const what = `${touch ? "touch" : "mouse"} shot ${name}`;
  if (differing && (x2 - x1 >= 9 || y2 - y1 >= 9)) {
    const out = new PNG({ width: 320, height: 200 });
    out.data = Buffer.from(got);
    const path = join(dir, name + "-browser.png");
    writeFileSync(path, PNG.sync.write(out));
    fail(`${what}: ${differing} pixels in (${x1},${y1})-(${x2},${y2}) differ from the ` +
         `headless picture (${path})`);
  } else {
    console.log(`ok ${what}` + (differing ? ` (the pointer: ${differing} pixels)` : ""));
  }
}

// Plays a replay script; a comment line "# browser test: ..." runs the step of that name.
async function play(replay, dir, steps = {}) {
  for (const raw of readFileSync(replay, "utf8").split("\n")) {
    const line = raw.trim();
    const step = /^# browser test: (.*)$/.exec(line);
    if (step) await steps[step[1]]();
    if (!line || line.startsWith("#")) continue;
    const [word, a, b] = line.split(/\s+/);
    if (word === "key") await key(a);
    else if (word === "ctrl") await key(a, "Control");
    else if (word === "alt") await key(a, "Alt");
    else if (word === "type") for (const c of line.slice(5).trim()) await key(c);
    else if (word === "wait") await sleep(Number(a));
    else if (word === "click") await click(Number(a), Number(b));
    else if (word === "square") {
      const s = (a[1] - 1) * 8 + (a.charCodeAt(0) - 97);
      await click(134 + 22 * (s % 8) + 11, 164 - 22 * Math.floor(s / 8) + 11);
    } else if (word === "shot") await compare(dir, a);
    else throw new Error("browser test: cannot play " + line);
  }
}

async function ended() {
  await page.waitForFunction(() => window.veldaroStatus !== undefined, { timeout: 10000 })
    .catch(() => fail("the program did not end"));
  const status = await page.evaluate(() => window.veldaroStatus);
  check(status === 0, `the program ended with status ${status}`);
}

// Whether the page kept each key from the browser (its default action prevented).
async function kept(keys) {
  await page.evaluate(() => {
    window.keptKeys = [];
    if (!window.keyWatch) {
      window.keyWatch = true;
      addEventListener("keydown", (e) => {
        if (!["Control", "Alt", "Shift"].includes(e.key)) window.keptKeys.push(e.defaultPrevented);
      });
    }
  });
  for (const [name, modifier] of keys) await key(name, modifier);
  return page.evaluate(() => window.keptKeys);
}
const keyList = (keys) => keys.map(([k, m]) => (m ? m + "+" : "") + k).join(" ");

// The board's pixels, with the pointer moved off it first.
async function board() {
  const [px0, py0] = await pictureAt(60, 194);
  await page.mouse.move(px0, py0);
  await sleep(500);
  await settle();
  const px = await canvasPixels();
  const rows = [];
  for (let y = 10; y <= 186; ++y) rows.push(px.slice((y * 320 + 134) * 4, (y * 320 + 311) * 4).join());
  return rows.join("|");
}

// A file of the learner's as the browser's storage holds it (the database of /save).
const stored = (p, name) => p.evaluate((name) => new Promise((resolve) => {
  const open = indexedDB.open("/save");
  open.onsuccess = () => {
    const get = open.result.transaction("FILE_DATA").objectStore("FILE_DATA").get("/save/" + name);
    get.onsuccess = () => resolve(get.result ? new TextDecoder().decode(get.result.contents) : null);
    get.onerror = () => resolve(null);
  };
  open.onerror = () => resolve(null);
}), name);

// ---- a first load: every file as it came over the wire ----------------------------------------
const cdp = await page.target().createCDPSession();
await cdp.send("Network.enable");
await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
const responses = new Map();
cdp.on("Network.responseReceived", (e) => responses.set(e.requestId, {
  file: e.response.url.replace(/^.*\//, ""), type: e.response.mimeType,
  encoding: e.response.headers["Content-Encoding"] || e.response.headers["content-encoding"] || "none",
}));
cdp.on("Network.loadingFinished", (e) => {
  if (responses.has(e.requestId)) responses.get(e.requestId).bytes = e.encodedDataLength;
});
const [loadMs, firstPicture] = await open();
await sleep(500);
await cdp.send("Network.disable");
let transferred = 0;
const perFile = [];
for (const r of responses.values()) {
  transferred += r.bytes || 0;
  perFile.push(`${r.file} ${r.bytes} B (${r.encoding}, ${r.type})`);
}
console.log("transferred: " + perFile.join("; "));
check(transferred <= 600 * 1024, `a first load transfers ${transferred} bytes, at most 600 KB`);
for (const f of ["veldaro.js", "veldaro.wasm", "veldaro.data"]) {
  const r = [...responses.values()].find((r) => r.file === f);
  check(r && r.encoding !== "none", `${f} comes compressed (${r && r.encoding})`);
}
check([...responses.values()].some((r) => r.file === "veldaro.wasm" && r.type === "application/wasm"),
      "veldaro.wasm comes as application/wasm");
check([...responses.values()].some((r) => r.file === "favicon.png" && r.type === "image/png"),
      "the page's icon is loaded");

// ---- the script, played in the browser -------------------------------------------------------
await play(script, mouseShots);
await ended();

// ---- after the end: the keys are the browser's, and the course starts again -------------------
const afterEnd = [["F5"], ["Backspace"], ["Space"], ["m", "Alt"], ["End"]];
const keptAfter = await kept(afterEnd);
check(keptAfter.length === afterEnd.length && keptAfter.every((k) => !k),
      `after the end the page keeps none of ${keyList(afterEnd)} (${keptAfter})`);
check(await page.$eval("#again", (b) => !b.hidden), "the start again button is shown");
await page.click("#again");
await page.waitForFunction(() => window.veldaroStatus === undefined && window.veldaroPictures, {});
await key("Space");
await sleep(7500);
await key("d");
await sleep(3000);
const german = await page.$eval("#status", (s) => s.textContent);
check(/Tastatur/.test(german), `started again, the status line speaks the language chosen: "${german}"`);
check(await page.$eval("#again", (b) => b.hidden), "the start again button is gone");

// ---- figures: idle CPU, key to picture; the keys kept -------------------------------------------
await open();
await key("Space");
await sleep(7500);
await key("g");
await sleep(3000);
await settle();
await cdp.send("Performance.enable");
const metric = async () => Object.fromEntries(
  (await cdp.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
const before = await metric();
await sleep(5000);
const after = await metric();
const cpu = (after.TaskDuration - before.TaskDuration) / (after.Timestamp - before.Timestamp);
let keyToPicture = [];
for (let i = 0; i < 8; ++i) {
  const n = await page.evaluate(() => window.veldaroPictures);
  await key(i % 2 ? "Up" : "Down");
  await page.waitForFunction((n) => window.veldaroPictures > n, {}, n);
  keyToPicture.push(Math.round(await page.evaluate(() => window.veldaroKeyToPicture)));
  await sleep(300);
}
// At the menu: the keys the program reads are kept, the others reach the browser.
const programKeys = [["F5"], ["Backspace"], ["Left", "Control"], ["z"]];
const browserKeys = [["F3"], ["F6"], ["F10"], ["x", "Alt"], ["Home"], ["Tab"], ["r", "Control"]];
const keptRead = await kept(programKeys);
check(keptRead.every((k) => k), `the page keeps ${keyList(programKeys)} (${keptRead})`);
const keptOther = await kept(browserKeys);
check(keptOther.every((k) => !k), `the page leaves ${keyList(browserKeys)} to the browser (${keptOther})`);

// No scrollbar at the common desktop sizes.
for (const [width, height] of [[1366, 768], [1280, 720], [1024, 768]]) {
  await page.setViewport({ width, height });
  await sleep(300);
  const [w, h] = await page.evaluate(() => [document.documentElement.scrollWidth,
                                            document.documentElement.scrollHeight]);
  check(w <= width && h <= height, `no scrollbar at ${width}x${height} (the page is ${w}x${h})`);
}
await page.setViewport({ width: 960, height: 760 });

// ---- free play: a move, the engine's answer, save, reload, load -------------------------------
await key("End");
await sleep(800);
await key("n");
await sleep(2500);
await click(200, 193);  // the menu's "13." line
await sleep(6000);
// Lesson 13 may resume the game a run before kept: the engine's answer is told from this board.
const unplayed = await board();
await click(134 + 4 * 22 + 11, 164 - 22 + 11);  // e2
await sleep(500);
await click(134 + 4 * 22 + 11, 164 - 3 * 22 + 11);  // e4
await sleep(8000);
await settle();
const played = await board();
await key("F7");
await sleep(3000);
await page.reload();
await page.waitForFunction(() => window.veldaroFirstPicture, { timeout: 20000 });
await key("Space");
await sleep(7500);
await key("g");
await sleep(3000);
await click(200, 193);
await sleep(6000);
await settle();
await key("F8");
await sleep(1500);
await key("y");  // "Loading game. Are you sure?"
await sleep(4000);
await settle();
const loaded = await board();
check(played !== unplayed, "free play: the engine answered e2-e4");
check(loaded === played, "free play: F8 after a reload brought the saved position back");

// ---- a second tab: it waits, says so, and writes nothing ---------------------------------------
const second = await newPage();
await second.setViewport({ width: 960, height: 760 });
await second.goto(url);
await sleep(3000);
const secondSays = await second.$eval("#status", (s) => s.textContent);
check(/another tab/.test(secondSays), `a second tab says so: "${secondSays}"`);
check(!await second.evaluate(() => window.veldaroFirstPicture || window.veldaroStorageWrites),
      "a second tab neither runs the course nor writes");
// The first tab goes on: d2-d4 changes the kept game, which the second tab must not undo.
await click(134 + 3 * 22 + 11, 164 - 22 + 11);  // d2
await sleep(500);
await click(134 + 3 * 22 + 11, 164 - 3 * 22 + 11);  // d4
await sleep(8000);
await settle();
const progress = await stored(page, "PROGRESS");
await page.close();
await second.waitForFunction(() => window.veldaroFirstPicture, { timeout: 20000 })
  .catch(() => fail("the second tab did not start once the first was closed"));
await sleep(1000);
check(progress && /FreePlay/.test(progress) && await stored(second, "PROGRESS") === progress,
      "the second tab, started after the first closed, kept the first tab's last save");
// The learner's files, as "download my progress" gives them.
const archive = Buffer.from(await second.evaluate(async () => {
  const link = document.getElementById("download");
  link.addEventListener("click", (e) => e.preventDefault(), { once: true });
  link.click();
  return Array.from(new Uint8Array(await (await fetch(link.href)).arrayBuffer()));
}));
const archiveNames = [];
for (let at = 0; at + 512 <= archive.length && archive[at]; ) {
  archiveNames.push(archive.subarray(at, at + 100).toString("latin1").replace(/\0.*$/s, ""));
  at += 512 + Math.ceil(parseInt(archive.subarray(at + 124, at + 136).toString("latin1"), 8) / 512) * 512;
}
check(archiveNames.includes("PROGRESS") && archiveNames.includes("CHESS.SAV"),
      `"download my progress" gives the learner's files (${archiveNames})`);
const archivePath = join(shotsDir, "veldaro-progress.tar");
writeFileSync(archivePath, archive);
await second.close();

// ---- loading: the progress bar, a file that does not come, a page opened as a file -------------
page = await newPage(browser, /NetworkError for: veldaro\.data/);
await page.setRequestInterception(true);
page.on("request", async (r) => {
  if (!r.url().endsWith("veldaro.data")) return r.continue();
  await sleep(2000);
  if (page.failData) return r.abort();
  r.continue();
});
page.goto(url);
await sleep(1200);
check(await page.evaluate(() => !!document.querySelector("#status progress")),
      "a progress bar while the files load");
await page.waitForFunction(() => window.veldaroFirstPicture, { timeout: 20000 });
page.failData = true;
await page.reload();
await sleep(3000);
const noData = await page.$eval("#status", (s) => s.textContent);
check(/could not load veldaro\.data/.test(noData), `a file that does not come is said: "${noData}"`);
await page.goto("file://" + join(webDir, "index.html"));
await sleep(500);
const fromFile = await page.$eval("#status", (s) => s.textContent);
check(/needs a web server/.test(fromFile), `a page opened as a file says so: "${fromFile}"`);
await page.close();

// ---- "load my progress" in another browser -------------------------------------------------
const elsewhere = await browser.createBrowserContext();
page = await newPage(elsewhere);
await open();
page.on("dialog", (d) => d.accept());
await (await page.$("#progressfile")).uploadFile(join(webDir, "favicon.png"));
await sleep(500);
const refused = await page.$eval("#status", (s) => s.textContent);
check(/not progress/.test(refused), `"load my progress" refuses another file: "${refused}"`);
await (await page.$("#progressfile")).uploadFile(archivePath);
await page.waitForNavigation();
await page.waitForFunction(() => window.veldaroFirstPicture, { timeout: 20000 });
check(await stored(page, "PROGRESS") === progress,
      `"load my progress" in another browser brings the progress there`);
await elsewhere.close();

// Served over plain HTTP from another machine the browser has no locks: the tabs ask each other.
const plain = await browser.createBrowserContext();
const noLocks = async () => {
  const p = await newPage(plain);
  await p.evaluateOnNewDocument(() => { delete Navigator.prototype.locks; });
  return p;
};
page = await noLocks();
await open();
const third = await noLocks();
await third.goto(url);
await sleep(2000);
const thirdSays = await third.$eval("#status", (s) => s.textContent);
check(/another tab/.test(thirdSays) && !await third.evaluate(() => window.veldaroFirstPicture),
      `without locks a second tab says so and waits: "${thirdSays}"`);
await page.close();
await third.waitForFunction(() => window.veldaroFirstPicture, { timeout: 20000 })
  .then(() => console.log("ok without locks the second tab starts once the first is closed"))
  .catch(() => fail("without locks the second tab did not start once the first was closed"));
await plain.close();

// ---- touch: a phone in portrait --------------------------------------------------------------
const phone = await browser.createBrowserContext();
page = await newPage(phone);
await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
touch = true;
await open();
const phoneShots = join(shotsDir, "phone");
mkdirSync(phoneShots);
const screenshot = async (name) => {
  const path = join(phoneShots, name + ".png");
  await page.screenshot({ path });
  console.log("phone screenshot " + path);
};
let writesBefore = 0;
let unplayedPhone;
await play(touchScript, touchShots, {
  "one storage write for the next answer": async () => {
    await screenshot("lesson2b");
    writesBefore = await page.evaluate(() => window.veldaroStorageWrites || 0);
    setTimeout(async () => {
      const writes = await page.evaluate(() => window.veldaroStorageWrites || 0) - writesBefore;
      check(writes === 1, `one answer, ${writes} storage writes`);
    }, 2500);
  },
  "a phone screenshot of Lesson 1": () => screenshot("lesson1"),
  "e2-e4 by taps, and the engine's answer": async () => {
    await screenshot("lesson13");
    const blackHalf = async () => (await canvasPixels()).slice(10 * 320 * 4, 54 * 320 * 4).join();
    await settle();
    unplayedPhone = await blackHalf();
    await click(241, 161);  // e2, toward its lower right corner
    await sleep(500);
    await click(241, 117);  // e4
    await sleep(8000);
    await settle();
    check(await blackHalf() !== unplayedPhone, "touch: e2-e4 by taps, and the engine answered");
    await screenshot("lesson13-played");
    await click(40, 110);  // the pointer back where the script's last tap left it, off the board
    await sleep(500);
  },
});
const [canvasWidth, scroll] = await page.evaluate(() => [
  document.getElementById("screen").getBoundingClientRect().width,
  document.documentElement.scrollHeight > innerHeight || document.documentElement.scrollWidth > innerWidth]);
check(canvasWidth === 390 && !scroll, `on a phone the picture takes the full width (${canvasWidth} px), no scrollbar`);
await ended();
await screenshot("ended");
await tapElement("#again");
await page.waitForFunction(() => window.veldaroStatus === undefined && window.veldaroPictures, {});
await sleep(500);
await click(160, 100);
await sleep(7000);
await screenshot("language");
await click(217, 130);  // D
await sleep(3000);
const phoneGerman = await page.$eval("#status", (s) => s.textContent);
check(/Tastatur/.test(phoneGerman), `started again by a tap, German by a tap: "${phoneGerman}"`);
const outside = await page.evaluate(() => [...document.querySelectorAll("#tools > *, #pad > *")]
  .filter((e) => !e.hidden && (e.getBoundingClientRect().left < 0 || e.getBoundingClientRect().right > innerWidth))
  .map((e) => e.textContent));
check(!outside.length, `the page's German buttons and links fit on the phone (${outside})`);
await screenshot("menu-german");
// A tablet's landscape screen with the pad: no scrollbar either.
await page.setViewport({ width: 1024, height: 768, hasTouch: true });
await sleep(300);
const [tw, th] = await page.evaluate(() => [document.documentElement.scrollWidth,
                                            document.documentElement.scrollHeight]);
check(tw <= 1024 && th <= 768, `no scrollbar at 1024x768 with the pad (the page is ${tw}x${th})`);

console.log(`figures: download ${(transferred / 1024).toFixed(0)} KB transferred on a first load; ` +
            `first picture ${firstPicture.toFixed(0)} ms after navigation (page load ${loadMs} ms); ` +
            `main thread ${(cpu * 100).toFixed(1)} % CPU at the menu; key to picture ` +
            `${Math.min(...keyToPicture)}-${Math.max(...keyToPicture)} ms`);
await browser.close();
server.kill();
if (failures.length) {
  console.log(`${failures.length} failures`);
  process.exit(1);
}
