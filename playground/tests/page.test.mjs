// The playground in a real browser: compiling matches the native compiler
// byte for byte, runs match the native simulator, diagnostics lead to
// their place in the source, the address keeps the source, Stop stops,
// and a missing module is reported rather than leaving a blank page.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { PNG } from 'pngjs';
import { unzipSync } from 'fflate';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launch, openPage, repo, runNative, serve, setSource, site } from './harness.mjs';

let server;
let browser;
before(async () => {
  server = await serve(site);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

const example = (name) => readFileSync(join(repo, 'examples', name), 'utf8');

// The native compiler's output file for a source with flags: the page shows
// the output file, and a listing written to a file differs from one written
// to the terminal.
function nativeAssembly(source, flags) {
  const dir = mkdtempSync(join(tmpdir(), 'mz7-play-'));
  try {
    const r = runNative('mz7', [...flags, '-o', join(dir, 'out.asm'), source]);
    assert.equal(r.status, 0, r.stderr);
    return readFileSync(join(dir, 'out.asm'), 'utf8');
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

async function setOptions(page, letters) {
  for (const l of 'carptO') await page.setChecked(`#opt-${l}`, letters.includes(l));
}

async function waitForEnd(page) {
  await page.waitForFunction(() => document.getElementById('stop').disabled, null, { timeout: 60000 });
}

describe('compile', () => {
  // Every example with no option and with all five, against mz7 -o -.
  for (const name of ['hello.c', 'primes.c', 'upper.c']) {
    for (const letters of ['', 'carptO']) {
      test(`${name} ${letters ? 'with -c -a -r -p -t -O' : 'with no option'} equals the native output`, async () => {
        const page = await openPage(browser, server.url);
        await setSource(page, example(name), name);
        await setOptions(page, letters);
        await page.click('#compile');
        const shown = await page.textContent('#assembly');
        const flags = [...letters].map((l) => '-' + l);
        assert.equal(shown, nativeAssembly(join('examples', name), flags));
        if (!letters) assert.equal(shown, runNative('mz7', ['-o', '-', join('examples', name)]).stdout);
        assert.deepEqual(page.errors, []);
        await page.close();
      });
    }
  }

  test('the deepest nesting the compiler takes compiles in the page', async () => {
    const page = await openPage(browser, server.url);
    const text = 'int x;\nmain()\n{\n' + 'if(x)\n'.repeat(4998) + 'x=1;\n}\n';
    await setSource(page, text, 'deep.c');
    await page.click('#compile');
    assert.match(await page.textContent('#status'), /^Compiled/);
    assert.equal(await page.textContent('#assembly'), runNative('mz7', ['-o', '-', '-'], { input: text }).stdout);
    await page.close();
  });

  test('the assembly downloads as the native output file', async () => {
    const page = await openPage(browser, server.url);
    await setSource(page, example('primes.c'), 'primes.c');
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#dl-asm')]);
    assert.equal(download.suggestedFilename(), 'primes.asm');
    const path = await download.path();
    assert.equal(readFileSync(path, 'utf8'), nativeAssembly(join('examples', 'primes.c'), []));
    await page.close();
  });

  test('a diagnostic shows its line and column, and a click moves the cursor there', async () => {
    const page = await openPage(browser, server.url);
    await setSource(page, 'int a;\nmain()\n{\n    a = (1 + ;\n}\n', 'bad.c');
    await page.click('#compile');
    const first = page.locator('#problems button').first();
    assert.match(await first.textContent(), /^bad\.c:4:\d+: error: /);
    const column = Number(await first.getAttribute('data-column'));
    const native = runNative('mz7', ['-o', '/dev/null', '-'], { input: 'int a;\nmain()\n{\n    a = (1 + ;\n}\n' });
    const caret = native.stderr.split('\n')[2];
    assert.equal(column, caret.indexOf('^') + 1);
    await first.click();
    const cursor = await page.evaluate(() => window.playground.editor.cursor());
    assert.deepEqual(cursor, { line: 4, column });
    assert.match(await page.textContent('#status'), /error/);
    await page.close();
  });
});

describe('run on the bare target', () => {
  test('hello.c prints its greeting with the native counts', async () => {
    const page = await openPage(browser, server.url);
    await page.selectOption('#target', 'bare');
    await setSource(page, example('hello.c'), 'hello.c');
    await page.click('#run');
    await waitForEnd(page);
    assert.equal(await page.textContent('#output'), 'Hello\n');
    const native = runNative('mz7run', ['--stats', join('examples', 'hello.c')]);
    const [, steps, cycles] = /(\d+) instructions, (\d+) cycles/.exec(native.stderr);
    const counts = (await page.textContent('#counts')).replace(/,/g, '');
    assert.match(counts, new RegExp(`^${steps} instructions ${cycles} cycles`));
    assert.match(await page.textContent('#status'), /ended with status 0/);
    await page.close();
  });

  test('the input box is the program\'s standard input', async () => {
    const page = await openPage(browser, server.url);
    await page.selectOption('#target', 'bare');
    await setSource(page, example('upper.c'), 'upper.c');
    await page.fill('#stdin', 'Hello, world\nline two\n');
    await page.click('#run');
    await waitForEnd(page);
    assert.equal(await page.textContent('#output'), 'HELLO, WORLD\nLINE TWO\n');
    await page.close();
  });

  test('Stop ends a program that never ends', async () => {
    const page = await openPage(browser, server.url);
    await page.selectOption('#target', 'bare');
    await setSource(page, 'main()\n{\n    while (1)\n        ;\n}\n');
    await page.click('#run');
    await page.waitForFunction(() => /^[1-9][\d,]* instructions/.test(document.getElementById('counts').textContent));
    assert.equal(await page.isDisabled('#stop'), false);
    await page.click('#stop');
    await waitForEnd(page);
    assert.equal(await page.textContent('#status'), 'Stopped.');
    await page.close();
  });
});

// The native mz7run on the TI-99/4A with keys as its standard input: the
// final screen as text and its picture's RGB pixels; or, with files, the
// files it writes instead.
function nativeTi99(name, keys, files = []) {
  const dir = mkdtempSync(join(tmpdir(), 'mz7-play-'));
  try {
    const shot = join(dir, 'screen.png');
    // An option of '' names a file written beside another, read but not asked for.
    const args = files.length ? files.filter(([o]) => o).flatMap(([option, f]) => [option, join(dir, f)])
      : ['--screenshot', shot];
    const r = runNative('mz7run', ['--target', 'ti99', ...args, join('examples', name)], { input: keys });
    assert.equal(r.status, 0, r.stderr);
    if (files.length) return Object.fromEntries(files.map(([, f]) => [f, readFileSync(join(dir, f))]));
    const png = PNG.sync.read(readFileSync(shot));
    const rgb = [];
    for (let i = 0; i < png.data.length; i += 4) rgb.push(png.data[i], png.data[i + 1], png.data[i + 2]);
    return { ...r, width: png.width, height: png.height, rgb };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// The canvas at 1:1, RGB.
async function canvasRgb(page) {
  return page.evaluate(() => {
    const c = document.getElementById('screen');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height);
    const rgb = [];
    for (let i = 0; i < d.data.length; i += 4) rgb.push(d.data[i], d.data[i + 1], d.data[i + 2]);
    return { width: c.width, height: c.height, rgb };
  });
}

async function waitForScreen(page, pattern) {
  await page.waitForFunction((p) => new RegExp(p).test(document.getElementById('screen-text').textContent),
    pattern.source, { timeout: 60000 });
}

describe('run on the TI-99/4A', () => {
  test('hello.c shows the native screen, as text and pixel for pixel', async () => {
    const page = await openPage(browser, server.url);
    await page.selectOption('#target', 'ti99');
    await setSource(page, example('hello.c'), 'hello.c');
    await page.click('#run');
    await waitForEnd(page);
    assert.match(await page.textContent('#status'), /ended with status 0/);
    const native = nativeTi99('hello.c', '');
    assert.equal(await page.textContent('#screen-text'), native.stdout);
    const shown = await canvasRgb(page);
    assert.deepEqual([shown.width, shown.height], [native.width, native.height]);
    assert.ok(shown.rgb.length === native.rgb.length && shown.rgb.every((v, i) => v === native.rgb[i]),
      'the canvas differs from the native screenshot');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('keys typed on the screen reach a program that reads them', async () => {
    const page = await openPage(browser, server.url);
    await page.selectOption('#target', 'ti99');
    await setSource(page, example('name.c'), 'name.c');
    await page.click('#run');
    await waitForScreen(page, /What is your name\?/);
    await page.locator('#screen').pressSequentially('Ada Lovelace');
    await page.locator('#screen').press('Enter');
    await waitForEnd(page);
    const native = nativeTi99('name.c', 'Ada Lovelace\n');
    assert.match(native.stdout, /Hello, Ada Lovelace!/);
    assert.equal(await page.textContent('#screen-text'), native.stdout);
    await page.close();
  });

  test('the disk image and the cartridge download as mz7run writes them', async () => {
    const page = await openPage(browser, server.url);
    await setSource(page, example('hello.c'), 'hello.c');
    const native = nativeTi99('hello.c', '', [['--disk', 'hello.dsk'], ['--cart', 'hello.bin'], ['', 'hello.rpk']]);
    for (const [button, file] of [['#dl-disk', 'hello.dsk'], ['#dl-cart', 'hello.bin'], ['#dl-rpk', 'hello.rpk']]) {
      const [download] = await Promise.all([page.waitForEvent('download'), page.click(button)]);
      assert.equal(download.suggestedFilename(), file);
      const got = readFileSync(await download.path());
      // The archives are compared by their entries: zip libraries differ in bytes.
      if (file.endsWith('.rpk')) assert.deepEqual(unzipSync(got), unzipSync(native[file]), file);
      else assert.deepEqual(got, native[file], file);
    }
    await page.close();
  });
});

describe('the source kept', () => {
  test('a link and local storage bring the source and settings back', async () => {
    const context = await browser.newContext();
    const page = await openPage(browser, server.url, context);
    const text = '/* kept */\nmain()\n{\n    return 3;\n}\n';
    await setSource(page, text, 'kept.c');
    await page.setChecked('#opt-a', true);
    await page.selectOption('#target', 'bare');
    const link = page.url();
    assert.match(link, /#src=/);
    const other = await openPage(browser, link);  // another profile: only the link
    assert.equal(await other.evaluate(() => window.playground.editor.text()), text);
    assert.equal(await other.isChecked('#opt-a'), true);
    assert.equal(await other.inputValue('#target'), 'bare');
    // The same browser profile without the hash: local storage.
    const plain = await openPage(browser, server.url, context);
    assert.equal(await plain.evaluate(() => window.playground.editor.text()), text);
    await other.close();
    await context.close();
  });

  test('a source too long for an address gets a message, not a broken link', async () => {
    const page = await openPage(browser, server.url);
    // Varied text that deflate cannot shrink below the limit.
    let text = '';
    for (let i = 0; i < 3000; i++) text += `int v${(i * 7919) % 100003}x${i};\n`;
    await setSource(page, text);
    assert.doesNotMatch(page.url(), /#src=/);
    await page.click('#share');
    assert.match(await page.textContent('#status'), /too long to share in a link/);
    await page.close();
  });
});

describe('when the module cannot be used', () => {
  test('a missing module file gives a message', async () => {
    const broken = await serve(site, { hide: ['/mz7play.wasm'] });
    const page = await openPage(browser, broken.url);
    assert.equal(await page.isVisible('#fatal'), true);
    assert.match(await page.textContent('#fatal'), /could not be started/);
    await page.close();
    await broken.close();
  });

  test('a browser without WebAssembly gives a message', async () => {
    const page = await browser.newPage();
    await page.addInitScript(() => { delete window.WebAssembly; });
    await page.goto(server.url);
    await page.waitForSelector('#fatal:not([hidden])');
    assert.match(await page.textContent('#fatal'), /does not run WebAssembly/);
    await page.close();
  });
});
