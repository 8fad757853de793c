// The playground in a real browser: compiling matches the native compiler
// byte for byte, runs match the native simulator, diagnostics lead to
// their place in the source, the address keeps the source, Stop stops,
// and a missing module is reported rather than leaving a blank page.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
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
  for (const l of 'carpt') await page.setChecked(`#opt-${l}`, letters.includes(l));
}

async function waitForEnd(page) {
  await page.waitForFunction(() => document.getElementById('stop').disabled, null, { timeout: 60000 });
}

describe('compile', () => {
  // Every example with no option and with all five, against mz7 -o -.
  for (const name of ['hello.c', 'primes.c', 'upper.c']) {
    for (const letters of ['', 'carpt']) {
      test(`${name} ${letters ? 'with -c -a -r -p -t' : 'with no option'} equals the native output`, async () => {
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
