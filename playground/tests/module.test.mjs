// The WebAssembly module outside the browser: it is built from the same
// sources as the native compiler, so every golden case's source must
// compile to the same bytes, messages and status as natively.
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { repo, runNative, site } from './harness.mjs';

let mod;
let scratch;
before(async () => {
  const createMz7 = createRequire(import.meta.url)(join(site, 'mz7play.js'));
  // The binary is handed over, so the module never fetches it.
  mod = await createMz7({ wasmBinary: readFileSync(join(site, 'mz7play.wasm')), print() {}, printErr() {} });
  scratch = mkdtempSync(join(tmpdir(), 'mz7-play-'));
});
after(() => rmSync(scratch, { recursive: true, force: true }));

// Sources that include no file: the page has no file system to find one.
const golden = join(repo, 'tests', 'golden');
const cases = readdirSync(golden).filter((name) => {
  const src = join(golden, name, 'prog.c');
  return existsSync(src) && !/^\s*#\s*include/m.test(readFileSync(src, 'latin1'));
});

// The native output file; a compilation with errors leaves none, and then
// the same text written to standard output stands for it, except with -c,
// whose listings differ there (null: nothing to compare).
function native(src, flags) {
  const out = join(scratch, 'out.asm');
  rmSync(out, { force: true });
  const r = runNative('mz7', [...flags, '-o', out, 'prog.c'], { cwd: src });
  let assembly = null;
  if (existsSync(out)) assembly = readFileSync(out);
  else if (!flags.includes('-c')) {
    assembly = Buffer.from(runNative('mz7', [...flags, '-o', '-', 'prog.c'], { cwd: src }).stdout, 'latin1');
  }
  return { status: r.status, stderr: r.stderr, assembly };
}

for (const flags of [[], ['-c', '-a', '-r', '-p'], ['-O']]) {
  test(`every golden source compiles as natively with ${flags.length ? flags.join(' ') : 'no option'}`, () => {
    assert.ok(cases.length > 50, 'the golden cases are missing');
    for (const name of cases) {
      const dir = join(golden, name);
      const got = mod.compile('prog.c', new Uint8Array(readFileSync(join(dir, 'prog.c'))), flags);
      const want = native(dir, flags);
      assert.equal(got.status, want.status, `${name}: status`);
      if (want.assembly) assert.deepEqual(Buffer.from(got.assembly), want.assembly, `${name}: assembly`);
      assert.equal(Buffer.from(got.messages).toString('latin1'), want.stderr, `${name}: messages`);
    }
  });
}

// The deepest nesting the compiler takes, and one level past it, as the
// native compiler's own tests have them: the module's stack holds it.
test('the deepest nesting compiles as natively', () => {
  const inMain = (body) => `int x, a[4];\nmain()\n{\n${body}}\n`;
  const cases = [
    inMain('if(x)\n'.repeat(4998) + 'x=1;\n'),
    inMain('if(x)\n'.repeat(4999) + 'x=1;\n'),
    inMain('{\n'.repeat(2498) + 'x=1;\n' + '}\n'.repeat(2498)),
    inMain('if(x)x=0;\n' + 'else if(x==1)x=1;\n'.repeat(4990)),
    inMain('x=\n' + '(\n'.repeat(998) + 'x' + ')\n'.repeat(998) + ';\n'),
    inMain('x=\n' + 'a[\n'.repeat(997) + '0' + ']\n'.repeat(997) + ';\n'),
    inMain('x=\n' + 'x?1:\n'.repeat(997) + '0;\n'),
  ];
  for (const [i, text] of cases.entries()) {
    const got = mod.compile('deep.c', new TextEncoder().encode(text), []);
    const want = runNative('mz7', ['-o', '-', '-'], { input: text });
    assert.equal(got.status, want.status, `case ${i}: status`);
    if (got.status === 0) assert.equal(Buffer.from(got.assembly).toString('latin1'), want.stdout, `case ${i}`);
    assert.equal(Buffer.from(got.messages).toString('latin1').replace(/^deep\.c:/gm, ''),
      want.stderr.replace(/^-:|^<stdin>:/gm, ''), `case ${i}: messages`);
  }
});

test('a program links and runs in the module with the native output and counts', () => {
  const src = join(repo, 'examples', 'primes.c');
  const out = mod.compile('primes.c', new Uint8Array(readFileSync(src)), []);
  const session = new mod.Session();
  assert.equal(session.link('primes.c', out.assembly, 'bare').length, 0);
  assert.equal(session.startBare(new Uint8Array(0)), true);
  let report;
  do report = session.run(10000); while (report.state === 'running');
  const want = runNative('mz7run', ['--stats', src]);
  assert.equal(Buffer.from(session.takeOutput()).toString('latin1'), want.stdout);
  assert.equal(report.state, 'exited');
  assert.equal(report.status, want.status);
  assert.match(want.stderr, new RegExp(`${report.steps} instructions, ${report.cycles} cycles`));
  session.delete();
});
