// The game's page as a player on a phone meets it: it hears the game's log on the browser
// console, looks at pixels of the page, and touches the canvas at points of the game's logical
// picture, mapped the way the runtime's letterbox maps them (scaled to fit the canvas, centred).
import { pixelOf } from './Picture.mjs';

const pollMs = 100;
const tolerance = 24;  // per colour channel: scaling blends edges and anti-aliasing

export class GamePage {
  constructor(page) {
    this.page = page;
    this.lines = [];
    this.cursor = 0;
    page.on('console', (message) => this.lines.push({ text: message.text(), at: Date.now() }));
    page.on('pageerror', (error) => this.lines.push({ text: `page error: ${error.message}`, at: Date.now() }));
  }

  async open(url) {
    this.touch = await this.page.context().newCDPSession(this.page);
    await this.page.goto(url);
  }

  async reload() {
    this.lines = [];
    this.cursor = 0;
    await this.page.reload();
  }

  // The first log line from the cursor on that contains text; the cursor moves past it.
  async awaitLog(what, text, timeoutMs = 60000) {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      const index = this.lines.findIndex((line, i) => i >= this.cursor && line.text.includes(text));
      if (index >= 0) {
        this.cursor = index + 1;
        return this.lines[index];
      }
      if (Date.now() > deadline) throw new Error(`${what}: no log line with "${text}" within ${timeoutMs} ms\n${this.logTail()}`);
      await this.page.waitForTimeout(pollMs);
    }
  }

  heard(text) { return this.lines.some((line) => line.text.includes(text)); }

  logTail() { return this.lines.slice(-60).map((line) => `  | ${line.text}`).join('\n'); }

  // The logical picture's size, from the runtime's "rendering at WxH" line, which it returns.
  async awaitPicture() {
    const line = await this.awaitLog('the picture size', 'rendering at ');
    const [, width, height] = /rendering at (\d+)x(\d+)/.exec(line.text);
    this.logical = { width: Number(width), height: Number(height) };
    return line;
  }

  // A point of the picture in page pixels: given from the picture's centre (as the content places
  // things), or for what sits on the top or bottom edge, by its distance from that edge.
  async pagePoint({ dx, dy, fromTop, fromBottom }) {
    const canvas = await this.page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    });
    const { width, height } = this.logical;
    if (fromTop !== undefined) dy = fromTop - height / 2;
    if (fromBottom !== undefined) dy = height / 2 - fromBottom;
    const scale = Math.min(canvas.width / width, canvas.height / height);
    return {
      x: canvas.x + canvas.width / 2 + dx * scale,
      y: canvas.y + canvas.height / 2 + dy * scale,
    };
  }

  async shows(probes) {
    const png = await this.page.screenshot();
    const density = await this.page.evaluate(() => window.devicePixelRatio);
    for (const probe of probes) {
      const at = await this.pagePoint(probe.at);
      const colour = pixelOf(png, Math.round(at.x * density), Math.round(at.y * density));
      if (colour.some((channel, i) => Math.abs(channel - probe.colour[i]) > tolerance)) return false;
    }
    return true;
  }

  async awaitScreen(what, probes, timeoutMs = 60000) {
    const deadline = Date.now() + timeoutMs;
    while (!(await this.shows(probes))) {
      if (Date.now() > deadline) throw new Error(`${what}: not on screen within ${timeoutMs} ms\n${this.logTail()}`);
      await this.page.waitForTimeout(pollMs);
    }
  }

  // The name of the first of several screens (each a list of probes) to show.
  async awaitOneOf(what, screens, timeoutMs = 60000) {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      for (const [name, probes] of Object.entries(screens)) if (await this.shows(probes)) return name;
      if (Date.now() > deadline) throw new Error(`${what}: not on screen within ${timeoutMs} ms\n${this.logTail()}`);
      await this.page.waitForTimeout(pollMs);
    }
  }

  async screenshot(path) { await this.page.screenshot({ path }); }

  async tap(target) {
    const at = await this.pagePoint(target.pressAt);
    await this.page.touchscreen.tap(at.x, at.y);
  }

  // One finger down on from, moved to to over about steps frames; it stays down until touchLift().
  async touchDrag(from, to, steps = 40) {
    const start = await this.pagePoint(from);
    const end = await this.pagePoint(to);
    await this.sendTouch('touchStart', [{ x: start.x, y: start.y, id: 1 }]);
    for (let i = 1; i <= steps; i++) {
      const t = i / steps;
      await this.sendTouch('touchMove', [{ x: start.x + (end.x - start.x) * t, y: start.y + (end.y - start.y) * t, id: 1 }]);
      await this.page.waitForTimeout(16);
    }
  }

  touchLift() { return this.sendTouch('touchEnd', []); }

  sendTouch(type, touchPoints) { return this.touch.send('Input.dispatchTouchEvent', { type, touchPoints }); }

  // Frames the page draws per second over a while, counted with the browser's frame callback,
  // which also drives the game's loop.
  framesPerSecond(overMs = 3000) {
    return this.page.evaluate((span) => new Promise((resolve) => {
      let frames = 0;
      const start = performance.now();
      const count = () => {
        frames++;
        const elapsed = performance.now() - start;
        if (elapsed < span) requestAnimationFrame(count);
        else resolve(frames * 1000 / elapsed);
      };
      requestAnimationFrame(count);
    }), overMs);
  }

  persistedCount() { return this.page.evaluate(() => Module.ppPersistedCount); }
}
