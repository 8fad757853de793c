// Bundles the playground page: the page's scripts with the editor into
// app.js, the static files, the examples, and the WebAssembly module, all
// into one folder that any static file server can serve.
//   node build.mjs --out DIR --module DIR --examples DIR
import { build } from 'esbuild';
import { copyFileSync, mkdirSync, readdirSync, readFileSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';

const here = dirname(fileURLToPath(import.meta.url));
const { values } = parseArgs({
  options: {
    out: { type: 'string' },
    module: { type: 'string' },
    examples: { type: 'string', default: join(here, '..', 'examples') },
  },
});
if (!values.out || !values.module) {
  console.error('usage: node build.mjs --out DIR --module DIR [--examples DIR]');
  process.exit(2);
}

// The examples, in name order with hello.c first, as a module of the bundle.
function examplesModule(dir) {
  const names = readdirSync(dir).filter((n) => n.endsWith('.c')).sort((a, b) =>
    (a === 'hello.c' ? -1 : b === 'hello.c' ? 1 : a.localeCompare(b)));
  const list = names.map((name) => ({ name, text: readFileSync(join(dir, name), 'utf8') }));
  return `export default ${JSON.stringify(list)};`;
}

const examplesPlugin = {
  name: 'examples',
  setup(b) {
    b.onResolve({ filter: /^mz7:examples$/ }, () => ({ path: 'examples', namespace: 'mz7' }));
    b.onLoad({ filter: /.*/, namespace: 'mz7' }, () => ({
      contents: examplesModule(values.examples), loader: 'js',
      watchFiles: readdirSync(values.examples).map((n) => join(values.examples, n)),
    }));
  },
};

mkdirSync(values.out, { recursive: true });
await build({
  entryPoints: [join(here, 'src', 'main.js')],
  bundle: true,
  minify: true,
  format: 'iife',
  target: ['es2020'],
  outfile: join(values.out, 'app.js'),
  plugins: [examplesPlugin],
  logLevel: 'warning',
});
for (const name of readdirSync(join(here, 'static'))) {
  copyFileSync(join(here, 'static', name), join(values.out, name));
}
for (const name of ['mz7play.js', 'mz7play.wasm']) {
  copyFileSync(join(values.module, name), join(values.out, basename(name)));
}
