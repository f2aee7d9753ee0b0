// The web build played on a phone-sized touch screen in headless Chromium: from an empty browser
// profile it accepts consent, plays level 1 by touch (the key dragged into the lock), sees the
// result screen, then reloads the page and finds the progress kept: no consent asked again, and
// Play opens level 2. Prints the time to the home screen and the frame rate in play.
// Usage: node play_level_one.mjs BUILD_FOLDER SCREENSHOT_FOLDER (playwright-core on NODE_PATH).
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { GamePage } from './GamePage.mjs';
import { StaticServer } from './StaticServer.mjs';
import * as targets from './Targets.mjs';

const [buildFolder, screenshots] = process.argv.slice(2);
if (!buildFolder || !screenshots) {
  console.error('usage: node play_level_one.mjs BUILD_FOLDER SCREENSHOT_FOLDER');
  process.exit(2);
}

// playwright-core is installed outside the source tree by scripts/web-setup.
const { chromium } = createRequire(import.meta.url)('playwright-core');

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('no chromium on PATH (scripts/web-setup installs it; CHROMIUM names another)');
  }
}

const server = new StaticServer(buildFolder);
const url = (await server.start()) + 'pullpour.html';
const profile = mkdtempSync(join(tmpdir(), 'pullpour-web-'));
// A persistent profile, so IndexedDB outlives the reload as on a phone.
const context = await chromium.launchPersistentContext(profile, {
  executablePath: chromiumPath(),
  headless: true,
  viewport: { width: 412, height: 915 },
  deviceScaleFactor: 2,
  isMobile: true,
  hasTouch: true,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic'],
});

let failed = false;
let game;
try {
  game = new GamePage(context.pages()[0] ?? (await context.newPage()));
  const opened = Date.now();
  await game.open(url);
  const running = await game.awaitPicture();

  await game.awaitScreen('the consent dialog', [targets.accept.shown]);
  const consentAt = Date.now();
  await game.screenshot(join(screenshots, 'web_consent.png'));
  await game.tap(targets.accept);
  await game.awaitLog('the consent answer', 'consent form accepted');
  // Browsers hold a page's sound until a touch; the first one starts it.
  const audio = await game.page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  if (audio !== 'running') throw new Error(`sound is not playing after the first touch (audio context: ${audio})`);

  const home = await game.awaitLog('the home screen', 'home screen shown');
  await game.awaitScreen('the home screen', [targets.play.shown]);
  await game.screenshot(join(screenshots, 'web_home.png'));
  await game.tap(targets.play);

  // Without a remote configuration (the page has none) the banner stays a strip at the bottom.
  await game.awaitScreen("level 1's option picker with the banner", [targets.option0.shown, targets.bannerStrip]);
  await game.tap(targets.option0);

  await game.awaitScreen('level 1 in play', [targets.key.shown]);
  const framesPerSecond = await game.framesPerSecond();
  await game.screenshot(join(screenshots, 'web_level.png'));

  const persistedBefore = await game.persistedCount();
  await game.touchDrag(targets.key.pressAt, targets.lock);
  await game.awaitLog('the key in the lock', 'analytics event level_completed_000');
  await game.touchLift();
  await game.awaitScreen('the result screen', [targets.next.shown]);
  await game.screenshot(join(screenshots, 'web_result.png'));
  await game.page.waitForFunction((before) => Module.ppPersistedCount > before, persistedBefore, { timeout: 10000 });

  const reloaded = Date.now();
  await game.reload();
  await game.awaitPicture();
  const homeAgain = await game.awaitLog('the home screen after the reload', 'home screen shown');
  // From the second session on, an app-open advert may come first; a player closes it.
  const first = await game.awaitOneOf('the home screen after the reload',
    { home: [targets.play.shown], advert: [targets.advertClose.shown] });
  if (first === 'advert') {
    await game.tap(targets.advertClose);
    await game.awaitScreen('the home screen after the app-open advert', [targets.play.shown]);
  }
  if (await game.shows([targets.accept.shown])) throw new Error('the consent dialog came back after the reload');
  await game.tap(targets.play);
  await game.awaitLog('level 2 opened after the reload (progress kept)', 'analytics event level_opened_001');

  const seconds = (from, to) => ((to - from) / 1000).toFixed(1);
  console.log(`game running ${seconds(opened, running.at)} s after the page was opened, ` +
    `consent dialog ${seconds(opened, consentAt)} s, ` +
    `home screen ${seconds(opened, home.at)} s (the touch on Accept included)`);
  console.log(`home screen ${seconds(reloaded, homeAgain.at)} s after the reload (no consent asked)`);
  console.log(`${framesPerSecond.toFixed(1)} frames per second in level 1 (${game.logical.width}x${game.logical.height})`);
  console.log('web: 1 passed, 0 failed');
} catch (error) {
  failed = true;
  console.error(`web: ${error.message}`);
  if (game) {
    const picture = join(tmpdir(), 'pullpour-web-failure.png');
    await game.screenshot(picture);
    console.error(`web: the page at the failure: ${picture}`);
  }
  console.log('web: 0 passed, 1 failed');
} finally {
  await context.close();
  await server.stop();
  rmSync(profile, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
