// The browser build in headless Chromium: a replay script is played on the page's canvas with
// real keys and clicks, and at each "shot" the canvas (320 x 200, before any scaling) must be
// the picture the headless backend drew for the same script, pixel for pixel. Then a game of
// free play: e2-e4 by clicks, the engine's answer, F7, the page reloaded, F8 brings it back.
// Prints the page's figures: download size, first picture, idle CPU, key to picture.
//
//   node browser_test.mjs BUILD_WEB REPLAY_TOOL SCRIPT
import { execFileSync } from "node:child_process";
import { createServer } from "node:http";
import { readFileSync, writeFileSync, mkdtempSync } from "node:fs";
import { gzipSync } from "node:zlib";
import { tmpdir } from "node:os";
import { join, extname } from "node:path";
import { PNG } from "pngjs";
import puppeteer from "puppeteer-core";

const [webDir, replayTool, script] = process.argv.slice(2);
const failures = [];
const fail = (what) => { failures.push(what); console.log("FAIL " + what); };

// ---- the reference pictures --------------------------------------------------------------
const shotsDir = mkdtempSync(join(tmpdir(), "veldaro-web-"));
execFileSync(replayTool, [script, "--out", shotsDir], { stdio: ["ignore", "ignore", "inherit"] });

// ---- the page, served from the build --------------------------------------------------------
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                ".data": "application/octet-stream" };
const server = createServer((req, res) => {
  const name = (req.url.split("?")[0].replace(/^\/+/, "") || "index.html").replace(/\.\./g, "");
  try {
    const body = readFileSync(join(webDir, name));
    res.writeHead(200, { "Content-Type": types[extname(name)] || "application/octet-stream" });
    res.end(body);
  } catch {
    res.writeHead(404);
    res.end();
  }
});
await new Promise((r) => server.listen(0, "127.0.0.1", r));
const url = `http://127.0.0.1:${server.address().port}/index.html`;

const chromium = process.env.CHROMIUM || "/usr/lib/chromium/chromium";
const browser = await puppeteer.launch({
  executablePath: chromium, headless: true,
  args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync"],
});
const page = await browser.newPage();
await page.setViewport({ width: 960, height: 760 });
page.on("pageerror", (e) => fail("page error: " + e.message));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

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

// A click with the pointer's hot spot at (x, y): the mouse driver reports the pointer's corner,
// four pixels up and left of its hot spot.
async function click(x, y) {
  const [px, py] = await pictureAt(x - 4, y - 4);
  await page.mouse.click(px, py);
}

const keyNames = { Space: " ", Return: "Enter", Up: "ArrowUp", Down: "ArrowDown",
                   Left: "ArrowLeft", Right: "ArrowRight" };
async function key(name, modifier) {
  const k = keyNames[name] || name;
  if (modifier) await page.keyboard.down(modifier);
  await page.keyboard.press(k);
  if (modifier) await page.keyboard.up(modifier);
}

// The program draws its pointer at every poll and takes it away again, so a picture caught at
// any moment may hold it or not: pixels that differ are allowed inside one 9 x 9 box, nowhere else.
async function compare(name) {
  await settle();
  const png = PNG.sync.read(readFileSync(join(shotsDir, name + ".png")));
  const got = await canvasPixels();
  let x1 = 320, y1 = 200, x2 = -1, y2 = -1, differing = 0;
  for (let i = 0, j = 0; i < 320 * 200; ++i, j += 4)
    if (png.data[j] !== got[j] || png.data[j + 1] !== got[j + 1] || png.data[j + 2] !== got[j + 2]) {
      ++differing;
      const x = i % 320, y = Math.floor(i / 320);
      x1 = Math.min(x1, x); x2 = Math.max(x2, x); y1 = Math.min(y1, y); y2 = Math.max(y2, y);
    }
  if (differing && (x2 - x1 >= 9 || y2 - y1 >= 9)) {
    const out = new PNG({ width: 320, height: 200 });
    out.data = Buffer.from(got);
    const path = join(shotsDir, name + "-browser.png");
    writeFileSync(path, PNG.sync.write(out));
    fail(`shot ${name}: ${differing} pixels in (${x1},${y1})-(${x2},${y2}) differ from the ` +
         `headless picture (${path})`);
  } else {
    console.log(`ok shot ${name}` + (differing ? ` (the pointer: ${differing} pixels)` : ""));
  }
}

// ---- the script, played in the browser -------------------------------------------------------
const [loadMs, firstPicture] = await open();
for (const raw of readFileSync(script, "utf8").split("\n")) {
  const line = raw.trim();
  if (!line || line.startsWith("#")) continue;
  const [word, a, b] = line.split(/\s+/);
  if (word === "key") await key(a);
  else if (word === "ctrl") await key(a, "Control");
  else if (word === "alt") await key(a, "Alt");
  else if (word === "wait") await sleep(Number(a));
  else if (word === "click") await click(Number(a), Number(b));
  else if (word === "square") {
    const s = (a[1] - 1) * 8 + (a.charCodeAt(0) - 97);
    await click(134 + 22 * (s % 8) + 11, 164 - 22 * Math.floor(s / 8) + 11);
  } else if (word === "shot") await compare(a);
  else throw new Error("browser test: cannot play " + line);
}
await page.waitForFunction(() => window.veldaroStatus !== undefined, { timeout: 10000 })
  .catch(() => fail("the program did not end"));
const status = await page.evaluate(() => window.veldaroStatus);
if (status !== 0) fail(`the program ended with status ${status}, not 0`);
else console.log("ok status 0");

// ---- figures: download, idle CPU, key to picture ----------------------------------------------
await open();
await key("Space");
await sleep(7500);
await key("g");
await sleep(3000);
await settle();
const cdp = await page.target().createCDPSession();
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
let download = 0;
for (const f of ["index.html", "page.js", "veldaro.js", "veldaro.wasm", "veldaro.data"])
  download += gzipSync(readFileSync(join(webDir, f)), { level: 9 }).length;

// ---- free play: a move, the engine's answer, save, reload, load -------------------------------
await key("End");
await sleep(800);
await key("n");
await sleep(2500);
// The board's pixels, with the pointer moved off it first.
const board = async () => {
  const [px0, py0] = await pictureAt(60, 194);
  await page.mouse.move(px0, py0);
  await sleep(500);
  await settle();
  const px = await canvasPixels();
  const rows = [];
  for (let y = 10; y <= 186; ++y) rows.push(px.slice((y * 320 + 134) * 4, (y * 320 + 311) * 4).join());
  return rows.join("|");
};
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
if (played === unplayed) fail("free play: the engine did not answer e2-e4");
if (loaded !== played) fail("free play: F8 after a reload did not bring the saved position back");
else console.log("ok free play saved, reloaded and loaded");

console.log(`figures: download ${(download / 1024).toFixed(0)} KB gzipped; first picture ` +
            `${firstPicture.toFixed(0)} ms after navigation (page load ${loadMs} ms); main thread ` +
            `${(cpu * 100).toFixed(1)} % CPU at the menu; key to picture ` +
            `${Math.min(...keyToPicture)}-${Math.max(...keyToPicture)} ms`);
await browser.close();
server.close();
if (failures.length) {
  console.log(`${failures.length} failures`);
  process.exit(1);
}
