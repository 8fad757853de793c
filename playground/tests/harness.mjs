// What the playground's tests share: where the built page and the native
// tools are, a static file server on the loopback address, and Debian's
// Chromium driven by playwright-core (no browser of its own is downloaded).
//   MZ7_PLAYGROUND_SITE  the built page (default: build-wasm/playground/site)
//   MZ7_NATIVE_BUILD     the native build with mz7 and mz7run (default: build)
//   MZ7_CHROMIUM         the browser to drive (default: chromium on PATH)
import { spawnSync } from 'node:child_process';
import { accessSync, constants, existsSync, readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { delimiter, dirname, extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const repo = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const site = resolve(process.env.MZ7_PLAYGROUND_SITE || join(repo, 'build-wasm', 'playground', 'site'));
export const nativeBuild = resolve(process.env.MZ7_NATIVE_BUILD || join(repo, 'build'));

export function nativeTool(name) {
  const path = { mz7: join(nativeBuild, 'mz7'), mz7run: join(nativeBuild, 'tools', 'run', 'mz7run') }[name];
  if (!existsSync(path)) throw new Error(`${path} is missing: build the native tools first (MZ7_NATIVE_BUILD)`);
  return path;
}

// Runs a native tool; returns its standard output, error and exit status.
export function runNative(name, args, { input = '', cwd = repo } = {}) {
  const r = spawnSync(nativeTool(name), args, { input, cwd, maxBuffer: 1 << 28 });
  if (r.error) throw r.error;
  return { stdout: r.stdout.toString('latin1'), stderr: r.stderr.toString('latin1'), status: r.status };
}

export function findChromium() {
  if (process.env.MZ7_CHROMIUM) return process.env.MZ7_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const p = join(dir, name);
      try { accessSync(p, constants.X_OK); return p; } catch { /* not here */ }
    }
  }
  throw new Error('no chromium on PATH: install Debian\'s chromium or set MZ7_CHROMIUM');
}

const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.png': 'image/png', '.json': 'application/json',
};

// Serves dir on 127.0.0.1 at a free port. hide lists paths answered 404,
// to show how the page copes with a missing file.
export async function serve(dir, { hide = [] } = {}) {
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = normalize(join(dir, path === '/' ? 'index.html' : path));
    if (!file.startsWith(dir) || hide.includes(path) || !existsSync(file)) {
      res.writeHead(404).end('not found');
      return;
    }
    res.writeHead(200, { 'content-type': TYPES[extname(file)] || 'application/octet-stream' });
    res.end(readFileSync(file));
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((ok) => server.close(ok)) };
}

// The flags keep Chromium off the network: this machine has none.
export async function launch() {
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    // Chromium's sandbox cannot start as root; for everyone else it stays on.
    chromiumSandbox: process.getuid?.() !== 0,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
}

// Opens the page and waits until the module has loaded. A context (one
// browser profile) may be given, so that pages share local storage.
export async function openPage(browser, url, context = null) {
  const page = await (context || browser).newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url);
  await page.waitForSelector('body[data-ready="yes"], #fatal:not([hidden])', { timeout: 30000 });
  page.errors = errors;
  return page;
}

export async function setSource(page, text, name = 'prog.c') {
  await page.evaluate(([t, n]) => { window.playground.setName(n); window.playground.editor.setText(t); }, [text, name]);
}
