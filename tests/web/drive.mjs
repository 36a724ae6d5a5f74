// Plays the web build in Debian's chromium, headless, in a phone's viewport with touch: the
// title's sign-in, the hub, a talent bought with the advert's leaves that is still bought after
// a reload, the start of a run, a nickname and a code typed and composed in Chinese through the
// page's input, a run's replay file downloaded from the hub's page of runs, a second tab that
// waits for the first, and a second visit with the network off;
// and checks that the site is served compressed. Each page the desktop
// can draw too is also replayed in the page with the desktop's input script and seed, and its
// picture compared with the desktop's --screenshot of it.
//
//   node tests/web/drive.mjs SITE DESKTOP_BINARY NODE_PROGRAM OUT_FOLDER [--measure]
//
// NODE_PROGRAM is the command-line program built for WebAssembly; its seeded headless runs must
// end as the desktop's do.
// --measure also plays 60 s of the built-in player and prints the frame times.
import { execFileSync, spawn } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { chromium } from "playwright-core";
import { differingShare, kChannelTolerance, readPng } from "./pixels.mjs";

const [site, desktop, nodeProgram, out] = process.argv.slice(2, 6).map((p) => path.resolve(p));
const measure = process.argv.includes("--measure");
// The share of a page's pixels that may find no match in the other picture (pixels.mjs) between
// the browser's WebGL drawing and the desktop's software renderer. The same pages measure
// 0.1-1.9% (scaled sprites land a few pixels apart); another page measures above 70%, and a
// missing button the size of 开始游戏 adds 4%.
const kMaxDifferingShare = 0.025;
const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../..");

let passed = 0, failed = 0;
function check(ok, what) {
  if (ok) {
    ++passed;
    console.log(`ok: ${what}`);
  } else {
    ++failed;
    console.log(`FAILED: ${what}`);
  }
}

// The site, on a port of the loopback address the system picks.
const types = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
               ".data": "application/octet-stream", ".png": "image/png",
               ".webmanifest": "application/manifest+json"};
const sockets = new Set();
const server = http.createServer((req, res) => {
  let file = decodeURIComponent(new URL(req.url, "http://x").pathname);
  if (file.endsWith("/")) file += "index.html";
  const full = path.join(site, path.normalize(file));
  if (!full.startsWith(path.resolve(site)) || !fs.existsSync(full)) {
    res.writeHead(404).end();
    return;
  }
  res.writeHead(200, {"Content-Type": types[path.extname(full)] || "application/octet-stream",
                      "Cache-Control": "no-cache"});
  fs.createReadStream(full).pipe(res);
});
server.on("connection", (s) => { sockets.add(s); s.on("close", () => sockets.delete(s)); });
await new Promise((r) => server.listen(0, "127.0.0.1", r));
const base = `http://127.0.0.1:${server.address().port}`;
console.log(`serving ${site} at ${base}/`);
function stopServing() {
  server.close();
  for (const s of sockets) s.destroy();
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || "").split(":"))
    for (const name of ["chromium", "chromium-browser"])
      if (fs.existsSync(path.join(dir, name))) return path.join(dir, name);
  throw new Error("no chromium on PATH; install Debian's chromium or set CHROMIUM");
}
const browser = await chromium.launch({
  executablePath: findChromium(),
  args: ["--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--no-first-run", "--disable-quic"],
});
// 360 x 640 CSS pixels at a ratio of 1.5: the canvas's own 540 x 960, as the desktop draws it.
const phone = {viewport: {width: 360, height: 640}, deviceScaleFactor: 1.5, isMobile: true,
               hasTouch: true};

async function open(context, query) {
  const page = await context.newPage();
  page.on("pageerror", (e) => console.log(`page error: ${e.message}`));
  await page.goto(`${base}/${query}`);
  await page.waitForFunction(() => window.Module && Module.startedAt, null, {timeout: 60000});
  return page;
}
async function started(page) {
  await page.waitForFunction(() => window.Module && Module.startedAt, null, {timeout: 60000});
}
// A press at a point of the 540 x 960 canvas.
async function tap(page, x, y, settle = 700) {
  await page.touchscreen.tap(x / 1.5, y / 1.5);
  await page.waitForTimeout(settle);
}
async function shot(page, name) {
  const file = path.join(out, `${name}.png`);
  await page.screenshot({path: file});
  return file;
}
// The stored value of `key` in the save the page keeps in IndexedDB, read with sqlite3.
async function storedValue(page, key) {
  const bytes = await page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open("/data");
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const get = open.result.transaction("FILE_DATA").objectStore("FILE_DATA")
                      .get("/data/prefs.sqlite");
      get.onsuccess = () => resolve(get.result ? Array.from(get.result.contents) : null);
      get.onerror = () => reject(get.error);
    };
  }));
  if (!bytes) return null;
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "leafroad-web-")), "prefs.sqlite");
  fs.writeFileSync(file, Buffer.from(bytes));
  const value = execFileSync("sqlite3", [file, `SELECT value FROM prefs WHERE key = '${key}'`])
                    .toString().trim();
  fs.rmSync(path.dirname(file), {recursive: true});
  return value;
}
function compare(webFile, desktopFile, what) {
  const share = differingShare(readPng(webFile), readPng(desktopFile));
  check(share <= kMaxDifferingShare,
        `${what}: ${(share * 100).toFixed(2)}% of the pixels differ from the desktop's by more ` +
        `than ${kChannelTolerance} (at most ${kMaxDifferingShare * 100}%)`);
}

fs.mkdirSync(path.join(out, "desktop"), {recursive: true});

// The font check refuses a text with a character the bundled font lacks, naming it and its
// file, and cuts the font when every character is there.
{
  const fixture = fs.mkdtempSync(path.join(os.tmpdir(), "leafroad-font-"));
  fs.mkdirSync(path.join(fixture, "assets"));
  const run = (text) => {
    fs.writeFileSync(path.join(fixture, "assets", "texts.json"), JSON.stringify({t: text}));
    try {
      execFileSync("/usr/bin/python3", [
        path.join(root, "tools/web_font/web_font.py"), "--source", fixture,
        "--cjk", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "--out", path.join(fixture, "fonts")], {stdio: "pipe"});
      return {code: 0, said: ""};
    } catch (e) {
      return {code: e.status, said: e.stderr.toString()};
    }
  };
  const refused = run("好\u{1D11E}");
  check(refused.code === 1 && refused.said.includes("U+1D11E") &&
        refused.said.includes("assets/texts.json"),
        "the font check refuses a character the bundled font lacks");
  const covered = run("好，叶子");
  check(covered.code === 0 && fs.existsSync(path.join(fixture, "fonts", "cjk.ttf")),
        "the font check passes texts the font covers");
  fs.rmSync(fixture, {recursive: true});
}

// `./scripts/web.sh serve` sends gzip to a browser that accepts it and the bytes as they are to
// one that does not; both are the site's files.
{
  const serving = spawn("/usr/bin/python3", [path.join(root, "scripts/web/serve.py"),
                                             "--directory", site, "0"]);
  const address = await new Promise((resolve, reject) => {
    serving.stdout.once("data", (d) => resolve(d.toString().match(/http:\/\/[^/ ]+/)[0]));
    serving.once("exit", (code) => reject(new Error(`serve.py stopped with ${code}`)));
  });
  const get = (file, headers) => new Promise((resolve, reject) => {
    http.get(`${address}/${file}`, {headers}, (res) => {
      const parts = [];
      res.on("data", (d) => parts.push(d));
      res.on("end", () => resolve({encoding: res.headers["content-encoding"],
                                   body: Buffer.concat(parts)}));
    }).on("error", reject);
  });
  const files = ["index.html", "page.js", "sw.js", "manifest.webmanifest", "leafroad.js",
                 "leafroad.wasm", "leafroad.data", "icons/192.png", "icons/512.png"];
  let raw = 0, sent = 0, same = true;
  for (const file of files) {
    const bytes = fs.readFileSync(path.join(site, file));
    const gzipped = await get(file, {"Accept-Encoding": "gzip, deflate, br"});
    const plain = await get(file, {});
    const body = gzipped.encoding === "gzip" ? zlib.gunzipSync(gzipped.body) : gzipped.body;
    same &&= body.equals(bytes) && plain.encoding === undefined && plain.body.equals(bytes);
    if (!file.endsWith(".png")) same &&= gzipped.encoding === "gzip";
    raw += bytes.length;
    sent += gzipped.body.length;
  }
  serving.kill();
  check(same, "the server sends gzip when accepted, the files as they are otherwise");
  console.log(`the site: ${raw} bytes, ${sent} bytes served with gzip ` +
              `(${(100 * sent / raw).toFixed(0)}%)`);
}

// The same seeded runs on both: the summary line but for its speed.
for (const seed of ["1", "2", "3"]) {
  const args = ["--seed", seed, "--headless", "--frames", "20000"];
  const env = {...process.env, LEAFROAD_DATA_ROOT: root, SDL_VIDEODRIVER: "offscreen",
               SDL_AUDIODRIVER: "dummy"};
  const line = (cmd, a) => execFileSync(cmd, a, {env}).toString().trim().split("\n").pop()
                               .replace(/ at [0-9]+ frames\/s$/, "");
  const native = line(desktop, args);
  const wasm = line(process.execPath, [nodeProgram, ...args]);
  check(native === wasm, `seed ${seed} ends alike natively and in WebAssembly: "${wasm}"` +
                         (native === wasm ? "" : ` against "${native}"`));
}

// The pages both can draw, replayed with seed 1: name, scene, input script, ticks.
const replays = [
  ["title_sign_in", "homepage", "", 30],
  ["title_signed_in", "homepage", "title_signed_in", 60],
  ["hub", "Firstpage", "", 60],
  ["run_talent", "playscence", "talent", 60],
  ["shop", "playscence", "shop", 3300],
  ["chest_page", "playscence", "chests", 3500],
  ["settlement", "playscence", "settlement", 1500],
];
for (const [name, scene, script, frames] of replays) {
  const desktopFile = path.join(out, "desktop", `${name}.png`);
  const args = ["--scene", scene, "--seed", "1", "--frames", String(frames), "--screenshot",
                desktopFile];
  if (script) args.push("--script", path.join(root, "assets/demo", `${script}.txt`));
  else args.push("--no-autoplay");
  execFileSync(desktop, args, {env: {...process.env, SDL_VIDEODRIVER: "offscreen",
                                     SDL_AUDIODRIVER: "dummy"}});
  const context = await browser.newContext(phone);
  const query = `?seed=1&scene=${scene}&frames=${frames}` + (script ? `&script=${script}` : "");
  const page = await open(context, query);
  await page.waitForFunction(() => Module.framesDone, null, {timeout: 120000});
  await page.waitForTimeout(200);  // the held frame is on screen
  compare(await shot(page, name), desktopFile, `${name} replayed in the page`);
  await context.close();
}

// 导出 on a run's card in the hub's page of runs downloads its replay file, named after the run,
// which the desktop plays to the same end as the file its own 导出 of the same seed and script
// writes next to its data folder.
{
  const script = "history_export";
  const frames = 3600;
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "leafroad-export-"));
  const env = {...process.env, SDL_VIDEODRIVER: "offscreen", SDL_AUDIODRIVER: "dummy"};
  execFileSync(desktop, ["--scene", "homepage", "--seed", "1", "--headless", "--frames",
                         String(frames), "--script", path.join(root, "assets/demo", `${script}.txt`),
                         "--data-dir", path.join(scratch, "data")], {env});
  const ownFile = path.join(scratch, "leafroad-run-1.replay");
  const replayed = (file) => execFileSync(desktop, ["--replay-file", file, "--headless"], {env})
                                 .toString().trim().replace(/ at [0-9]+ frames\/s$/, "");
  const context = await browser.newContext({...phone, acceptDownloads: true});
  const page = await context.newPage();
  page.on("pageerror", (e) => console.log(`page error: ${e.message}`));
  const downloaded = page.waitForEvent("download", {timeout: 120000}).catch(() => null);
  await page.goto(`${base}/?seed=1&scene=homepage&frames=${frames}&script=${script}`);
  const download = await downloaded;
  const name = download ? download.suggestedFilename() : "";
  check(/^leafroad-run-[0-9]+\.replay$/.test(name), `导出 downloads the replay file (${name})`);
  check(fs.existsSync(ownFile), `the desktop's 导出 writes ${ownFile}`);
  if (download && fs.existsSync(ownFile)) {
    const file = path.join(out, name);
    await download.saveAs(file);
    const own = replayed(ownFile), web = replayed(file);
    check(web === own && web.startsWith("level "),
          `the downloaded file replays on the desktop as its own export does: "${web}"` +
          (web === own ? "" : ` against "${own}"`));
  }
  await page.waitForFunction(() => Module.framesDone, null, {timeout: 120000}).catch(() => {});
  await shot(page, "history_exported");
  await context.close();
  fs.rmSync(scratch, {recursive: true});
}

// A page that may keep nothing (IndexedDB refused, as in some private windows) still plays,
// from memory, and the store says why nothing is saved.
{
  const context = await browser.newContext(phone);
  await context.addInitScript(() => {
    IDBFactory.prototype.open = function () { throw new DOMException("refused", "SecurityError"); };
  });
  const lines = [];
  const page = await context.newPage();
  page.on("console", (m) => lines.push(m.text()));
  await page.goto(`${base}/?seed=1`);
  let ok = true;
  await started(page).catch(() => { ok = false; });
  check(ok, "without storage the game still starts");
  if (ok) {
    await tap(page, 170, 589, 1500);  // signing in writes the account
    await shot(page, "no_storage");
    check(lines.some((l) => l.includes("keeps no storage")), "and the store says why nothing is saved");
  }
  await context.close();
}

// One tab plays on the save at a time: a second tab of the same site says the game is open in
// another and loads nothing, so it writes nothing, until the first tab closes.
{
  const context = await browser.newContext(phone);
  const first = await open(context, "?seed=1");
  await tap(first, 170, 589, 1500);  // signing in writes the account
  const second = await context.newPage();
  await second.goto(`${base}/?seed=1`);
  await second.waitForTimeout(3000);
  const state = await second.evaluate(() => ({
    shown: getComputedStyle(document.getElementById("elsewhere")).display,
    said: document.getElementById("elsewhere").textContent,
    loaded: !!document.querySelector('script[src="leafroad.js"]') || !!Module.startedAt,
  }));
  check(state.shown === "flex" && state.said.includes("游戏已在另一个标签页中打开") &&
        !state.loaded, "a second tab says the game is open in another and does not load it");
  await shot(second, "second_tab");
  await first.close();
  let ok = true;
  await started(second).catch(() => { ok = false; });
  check(ok, "the second tab starts the game once the first closes");
  await context.close();
}

// Typing in the game's text fields through the page's own input, as a phone's keyboard and IME
// do: the input stands over the field, composition shows in the field, Enter confirms, the
// code field keeps its limit, and the input goes with the field's focus.
{
  const context = await browser.newContext(phone);
  const page = await open(context, "?seed=1");
  const cdp = await context.newCDPSession(page);
  await page.waitForTimeout(1000);
  const field = () => page.evaluate(() => {
    const input = document.getElementById("textfield");
    if (!input || !input.isConnected) return null;
    const r = input.getBoundingClientRect();
    return {focused: document.activeElement === input, value: input.value,
            box: [r.left, r.top, r.right, r.bottom].map((v) => Math.round(v * 1.5))};
  });
  check(await field() === null, "no page input stands over the title before a field is touched");
  await tap(page, 270, 456, 500);  // the nickname field
  const placed = await field();
  const near = (a, b) => a.every((v, i) => Math.abs(v - b[i]) <= 2);
  check(placed !== null && placed.focused && placed.value === "旅人" &&
        near(placed.box, [80, 420, 460, 492]),
        `touching the nickname field puts a focused input over it (${JSON.stringify(placed)})`);
  const fieldArea = {x: 80 / 1.5, y: 420 / 1.5, width: 380 / 1.5, height: 72 / 1.5};
  await page.evaluate(() => document.getElementById("textfield").select());
  await cdp.send("Input.insertText", {text: "叶子"});
  await page.waitForTimeout(300);
  const before = path.join(out, "typed_field.png");
  await page.screenshot({path: before, clip: fieldArea});
  await cdp.send("Input.imeSetComposition", {text: "lu", selectionStart: 2, selectionEnd: 2});
  await page.waitForTimeout(300);
  const composing = await shot(page, "typed_composing");
  const during = path.join(out, "typed_field_composing.png");
  await page.screenshot({path: during, clip: fieldArea});
  check(differingShare(readPng(before), readPng(during)) > 0.005,
        "the IME's composition shows in the field");
  await cdp.send("Input.insertText", {text: "路人"});
  await page.waitForTimeout(300);
  await page.keyboard.press("Enter");  // leaves the field and presses 登录
  await page.waitForTimeout(1500);
  check(await field() === null, "Enter takes the input away with the field's focus");
  const account = await storedValue(page, "desktop_account");
  check(account !== null && account.includes("叶子路人"),
        `the typed nickname is signed in and saved (${account})`);
  await shot(page, "typed_signed_in");

  await tap(page, 269, 766, 1500);  // 开始游戏
  await tap(page, 76, 383, 1000);  // 皮肤
  await tap(page, 270, 820, 1000);  // 兑换码
  await tap(page, 270, 443, 500);  // the code field
  await cdp.send("Input.insertText", {text: "落叶之路".repeat(8)});
  await page.waitForTimeout(300);
  const full = await field();
  check(full !== null && [...full.value].length === 24,
        `the code field keeps to its 24 characters (${full && full.value})`);
  await page.evaluate(() => document.getElementById("textfield").select());
  await cdp.send("Input.insertText", {text: "HELLO500"});
  await page.waitForTimeout(300);
  await shot(page, "typed_code");
  await page.keyboard.press("Enter");  // 兑换
  await page.waitForTimeout(1500);
  await shot(page, "typed_code_redeemed");
  check(await storedValue(page, "HELLO500") === "1" && await storedValue(page, "gold_leaf") === "500",
        "the typed code is redeemed and its leaves saved");
  await tap(page, 270, 536, 1000);  // 确定 under the reward's notice
  const skinsPage = await shot(page, "typed_skins");
  await tap(page, 270, 820, 1000);  // 兑换码 again
  await tap(page, 270, 443, 500);
  const shown = await field();
  await page.keyboard.press("Escape");  // leaves the field and presses 取消
  await page.waitForTimeout(1000);
  const closed = await shot(page, "typed_code_cancelled");
  const left = differingShare(readPng(closed), readPng(skinsPage));
  const after = await field();
  check(shown !== null && shown.value === "" && after === null && left <= kMaxDifferingShare,
        "Escape in the code field closes its dialog and takes the input away " +
        `(${JSON.stringify(shown)}, ${JSON.stringify(after)}, ${(left * 100).toFixed(2)}%)`);
  await context.close();
}

// Touch, from a first visit on.
{
  const context = await browser.newContext(phone);
  const t0 = Date.now();
  const page = await open(context, "?seed=1");
  const firstFrame = await page.evaluate(() => Module.startedAt);
  console.log(`title's first frame ${firstFrame.toFixed(0)} ms after the page opened ` +
              `(${Date.now() - t0} ms with the browser's own start)`);
  await page.waitForTimeout(1000);
  await shot(page, "touch_title");
  await tap(page, 170, 589);  // the sign-in dialog's 登录
  await tap(page, 269, 766, 1500);  // 开始游戏
  await shot(page, "touch_hub");
  await tap(page, 463, 307, 7000);  // 免费金叶: the stand-in advert plays for five seconds
  await tap(page, 270, 737, 1000);  // 关闭 once it has played
  const leaves = Number(await storedValue(page, "gold_leaf"));
  check(leaves > 0, `the advert's leaves are saved (${leaves})`);
  await tap(page, 76, 232, 1000);  // 天赋
  await tap(page, 470, 201, 1500);  // 升级 of the first talent
  const bought = await shot(page, "touch_talent_bought");
  check(await storedValue(page, "tianfu1Lv") === "1", "the bought talent is saved");

  await page.reload();
  await started(page);
  await page.waitForTimeout(1000);
  check(await storedValue(page, "tianfu1Lv") === "1", "the talent is still bought after a reload");
  await tap(page, 269, 766, 1500);  // 开始游戏, signed in since the first visit
  await tap(page, 76, 232, 1000);  // 天赋
  const again = await shot(page, "touch_talent_after_reload");
  const share = differingShare(readPng(bought), readPng(again));
  check(share <= kMaxDifferingShare,
        `the talent page after the reload shows what it showed before (${(share * 100).toFixed(2)}%)`);
  // Sharing: this chromium has no share sheet, so the link is copied with the notice; a browser
  // with one (a stand-in sheet here) gets the link instead.
  await tap(page, 74, 44, 1000);  // 返回
  await tap(page, 463, 44, 1000);  // 首页: the title
  await context.grantPermissions(["clipboard-read", "clipboard-write"]);
  await tap(page, 439, 50, 1000);  // 分享
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  check(copied.startsWith("http"), `without a share sheet the link is copied (${copied})`);
  await shot(page, "touch_share_copied");
  await page.evaluate(() => {
    navigator.share = (data) => { window.sharedLink = data.url; return Promise.resolve(); };
  });
  await tap(page, 439, 50, 1000);
  check(await page.evaluate(() => window.sharedLink) === copied,
        "with a share sheet the link goes to it");
  await tap(page, 269, 766, 1500);  // 开始游戏
  await tap(page, 270, 760, 1500);  // 开始冒险
  await shot(page, "touch_run_talent");
  await tap(page, 270, 372, 2000);  // the first run talent
  await shot(page, "touch_run");

  // The second visit with the network off: the service worker's copy starts the game.
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await page.waitForFunction(async () => {
    const names = await caches.keys();
    for (const n of names) if ((await (await caches.open(n)).keys()).length >= 9) return true;
    return false;
  }, null, {timeout: 30000, polling: 500});
  stopServing();
  await context.setOffline(true);
  await page.close();  // a second visit, not a second tab, which would wait for this one
  const offline = await context.newPage();
  await offline.goto(`${base}/?seed=1`);
  let ok = true;
  await started(offline).catch(() => { ok = false; });
  check(ok, "with the network off the second visit starts");
  if (ok) {
    await offline.waitForTimeout(1000);
    await shot(offline, "offline_title");
    // Quitting leaves the page that says so, whose button starts the game again.
    await tap(offline, 269, 872, 1000);  // 退出游戏
    check(await offline.evaluate(() => getComputedStyle(document.getElementById("ended")).display)
              === "flex", "quitting shows the page that says the game has ended");
    await shot(offline, "ended");
    await offline.tap("#restart");
    let again = true;
    await started(offline).catch(() => { again = false; });
    check(again, "its button starts the game again");
  }
  await context.close();
}

if (measure) {
  const context = await browser.newContext(phone);
  const server2 = http.createServer(server.listeners("request")[0]);
  await new Promise((r) => server2.listen(0, "127.0.0.1", r));
  const page = await context.newPage();
  await page.goto(`http://127.0.0.1:${server2.address().port}/?seed=1&scene=playscence&autoplay=1`);
  await started(page);
  const times = await page.evaluate(() => new Promise((resolve) => {
    const deltas = [];
    let last = performance.now();
    const end = last + 60000;
    const step = (t) => {
      deltas.push(t - last);
      last = t;
      if (t < end) requestAnimationFrame(step); else resolve(deltas);
    };
    requestAnimationFrame(step);
  }));
  times.sort((a, b) => a - b);
  const at = (q) => times[Math.min(times.length - 1, Math.floor(q * times.length))].toFixed(1);
  console.log(`frame times over 60 s of built-in play: ${times.length} frames, ` +
              `p50 ${at(0.5)} ms, p95 ${at(0.95)} ms, p99 ${at(0.99)} ms`);
  server2.close();
  await context.close();
}

await browser.close();
stopServing();
console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
