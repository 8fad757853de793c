// The compiler in the page against the native compiler, on one file:
// rounds taken in turn, the page's compile timed inside the page (the
// module's call, bytes in and out), the native one as a whole process.
//   node bench.mjs --site DIR --mz7 PATH --source FILE [--rounds N]
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { parseArgs } from 'node:util';
import { launch, openPage, serve } from './tests/harness.mjs';

const { values } = parseArgs({
  options: { site: { type: 'string' }, mz7: { type: 'string' }, source: { type: 'string' },
    rounds: { type: 'string', default: '15' } },
});
if (!values.site || !values.mz7 || !values.source) {
  console.error('usage: node bench.mjs --site DIR --mz7 PATH --source FILE [--rounds N]');
  process.exit(2);
}
const rounds = Number(values.rounds);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const source = readFileSync(values.source);
const scratch = mkdtempSync(join(tmpdir(), 'mz7-play-bench-'));
const out = join(scratch, 'out.asm');

function nativeMs() {
  const t = process.hrtime.bigint();
  const r = spawnSync(values.mz7, [values.source, '-o', out]);
  const ms = Number(process.hrtime.bigint() - t) / 1e6;
  if (r.status !== 0) throw new Error(`mz7 failed: ${r.stderr}`);
  return ms;
}

const server = await serve(values.site);
const browser = await launch();
try {
  const page = await openPage(browser, server.url);
  await page.evaluate((bytes) => { window.benchSource = new Uint8Array(bytes); }, [...source]);
  const pageRun = () => page.evaluate((name) => {
    const t = performance.now();
    const r = window.playground.mod.compile(name, window.benchSource, []);
    return { ms: performance.now() - t, status: r.status, size: r.assembly.length,
      text: new TextDecoder('latin1').decode(r.assembly) };
  }, basename(values.source));

  const first = await pageRun();
  nativeMs();
  if (first.status !== 0 || first.text !== readFileSync(out, 'latin1')) {
    throw new Error('the page and the native compiler wrote different outputs');
  }
  const native = [];
  const inPage = [];
  const ratios = [];
  for (let i = 0; i < rounds; i++) {
    const n = nativeMs();
    const p = (await pageRun()).ms;
    native.push(n);
    inPage.push(p);
    ratios.push(p / n);
  }
  const lines = source.toString('latin1').split('\n').length - 1;
  console.log(`file: ${values.source} (${lines} lines, ${source.length} bytes), ${rounds} rounds`);
  console.log(`native mz7 (whole process): median ${median(native).toFixed(1)} ms`);
  console.log(`page (module call):         median ${median(inPage).toFixed(1)} ms`);
  console.log(`page / native:              median ${median(ratios).toFixed(2)} x (goal: at most 3 x)`);
} finally {
  await browser.close();
  await server.close();
  rmSync(scratch, { recursive: true, force: true });
}
