// The playground page: the editor, the settings, compiling, running and
// the downloads, wired to the tool chain's WebAssembly module.
import examples from 'mz7:examples';
import { zipSync } from 'fflate';
import { decode, encode, streamDecoder } from './bytes.js';
import { createEditor } from './editor.js';
import { parseDiagnostics } from './diagnostics.js';
import { loadModule } from './module.js';
import { RunLoop } from './run.js';
import { drawScreen, keyByte } from './screen.js';
import { MAX_ADDRESS, decodeState, encodeState, loadLocal, saveLocal } from './share.js';

// The compiler's options: the letter kept in the address, the flag, and
// what the checkbox says.
const OPTIONS = [
  ['c', '-c', 'C text as comments'],
  ['a', '-a', 'explain instructions'],
  ['r', '-r', 'R in register names'],
  ['p', '-p', 'pushes in line'],
  ['t', '-t', 'test mode (echo lines)'],
  ['O', '-O', 'optimise'],
];

const $ = (id) => document.getElementById(id);

function showFatal(message) {
  $('loading').hidden = true;
  $('app').hidden = true;
  const box = $('fatal');
  box.textContent = message;
  box.hidden = false;
}

function download(name, data, type) {
  const url = URL.createObjectURL(new Blob([data], { type }));
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

function baseName(name) {
  return name.replace(/\.c$/, '');
}

class Playground {
  constructor(mod) {
    this.mod = mod;
    this.session = new mod.Session();
    this.loop = null;
    this.name = 'prog.c';
    this.assembly = new Uint8Array(0);
    this.ti99 = typeof mod.Session.prototype.startTi99 === 'function';
    this.buildOptions();
    this.buildExamples();
    this.buildTargets();
    const initial = decodeState(location.hash) || loadLocal() || { source: examples[0].text, name: examples[0].name };
    this.editor = createEditor($('editor'), initial.source, () => this.changed());
    this.applySettings(initial);
    this.wire();
  }

  buildOptions() {
    const box = $('options');
    for (const [letter, flag, text] of OPTIONS) {
      const label = document.createElement('label');
      label.title = flag;
      label.innerHTML = `<input type="checkbox" id="opt-${letter}"> <code>${flag}</code> ${text}`;
      box.appendChild(label);
    }
  }

  buildExamples() {
    const sel = $('example');
    sel.appendChild(new Option('(choose an example)', ''));
    for (const ex of examples) sel.appendChild(new Option(ex.name, ex.name));
  }

  buildTargets() {
    const target = $('target');
    if (!this.ti99) {
      const opt = target.querySelector('option[value="ti99"]');
      opt.disabled = true;
      opt.textContent += ' (not in this build)';
      target.value = 'bare';
    }
  }

  applySettings(s) {
    this.setName(s.name || 'prog.c');
    for (const [letter] of OPTIONS) $('opt-' + letter).checked = (s.options || '').includes(letter);
    const target = $('target');
    if (s.target && [...target.options].some((o) => o.value === s.target && !o.disabled)) target.value = s.target;
    this.targetChanged();
  }

  setName(name) {
    this.name = /^[A-Za-z0-9_][A-Za-z0-9_.-]{0,60}$/.test(name) ? name : 'prog.c';
    $('source-name').textContent = '(' + this.name + ')';
  }

  state() {
    return {
      source: this.editor.text(),
      name: this.name,
      target: $('target').value,
      options: OPTIONS.filter(([l]) => $('opt-' + l).checked).map(([l]) => l).join(''),
    };
  }

  flags() {
    return OPTIONS.filter(([l]) => $('opt-' + l).checked).map(([, f]) => f);
  }

  // Keeps the source in local storage and, when it fits, in the address.
  changed() {
    const s = this.state();
    saveLocal(s);
    const hash = encodeState(s);
    if (location.href.length - location.hash.length + hash.length <= MAX_ADDRESS) {
      history.replaceState(null, '', hash);
      this.tooLong = false;
    } else {
      history.replaceState(null, '', location.pathname + location.search);
      this.tooLong = true;
    }
    return hash;
  }

  setStatus(text, bad = false) {
    $('status').textContent = text;
    $('status').classList.toggle('bad', bad);
  }

  wire() {
    $('compile').onclick = () => this.compile();
    $('run').onclick = () => this.run();
    $('stop').onclick = () => this.loop && this.loop.stop();
    $('share').onclick = () => this.share();
    $('dl-asm').onclick = () => {
      if (this.compile()) download(baseName(this.name) + '.asm', this.assembly, 'text/plain');
    };
    $('dl-disk').onclick = () => this.downloadTi99('disk');
    $('dl-cart').onclick = () => this.downloadTi99('cart');
    $('dl-rpk').onclick = () => this.downloadTi99('rpk');
    $('target').onchange = () => { this.targetChanged(); this.changed(); };
    $('screen').addEventListener('keydown', (e) => this.screenKey(e));
    $('options').onchange = () => this.changed();
    $('example').onchange = () => {
      const ex = examples.find((e) => e.name === $('example').value);
      if (!ex) return;
      if (this.loop) this.loop.stop();
      this.setName(ex.name);
      this.editor.setText(ex.text);
      $('example').value = '';
      this.compile();
    };
    window.addEventListener('hashchange', () => {
      const s = decodeState(location.hash);
      if (s && s.source !== this.editor.text()) {
        this.editor.setText(s.source);
        this.applySettings(s);
      }
    });
  }

  targetChanged() {
    const ti99 = $('target').value === 'ti99';
    $('bare-io').hidden = ti99;
    $('ti99-io').hidden = !ti99;
    $('dl-disk').disabled = !this.ti99;
    $('dl-cart').disabled = !this.ti99;
    $('dl-rpk').disabled = !this.ti99;
  }

  // The TI-99/4A's files, linked on a session of their own so that a run
  // goes on meanwhile.
  downloadTi99(kind) {
    if (!this.compile()) return;
    if (!this.files) this.files = new this.mod.Session();
    const linkMessages = decode(this.files.link(this.name, this.assembly, 'ti99'));
    if (linkMessages) {
      this.showProblems(linkMessages);
      this.setStatus('The assembly could not be linked: see the messages below.', true);
      return;
    }
    const disk = kind === 'disk';
    const f = disk ? this.files.diskImage(this.name) : this.files.cartridge(this.name);
    if (f.why) {
      this.setStatus(`No ${disk ? 'disk image' : 'cartridge'}: ${f.why}.`, true);
      return;
    }
    const base = baseName(this.name);
    if (kind === 'rpk') {
      // The archive: the ROM image and the layout that names it.
      const rom = base + '.bin';
      const archive = zipSync({ [rom]: f.bytes, 'layout.xml': encode(this.mod.rpkLayout(rom)) });
      download(base + '.rpk', archive, 'application/zip');
      this.setStatus('The .rpk archive holds the cartridge ROM image and its layout.');
      return;
    }
    download(base + (disk ? '.dsk' : '.bin'), f.bytes, 'application/octet-stream');
    this.setStatus(disk ? 'The disk image holds the program as E/A option 5 files.'
      : 'The cartridge is an 8 KB ROM image for the cartridge port.');
  }

  share() {
    const hash = this.changed();
    if (this.tooLong) {
      this.setStatus(`This program is too long to share in a link (the address would be ${hash.length} characters; ` +
        `at most ${MAX_ADDRESS} are kept). It is saved in this browser; download the source to share it.`, true);
      return;
    }
    const url = location.href;
    if (navigator.clipboard) navigator.clipboard.writeText(url).catch(() => {});
    this.setStatus('The link to this program is in the address bar' + (navigator.clipboard ? ' and on the clipboard.' : '.'));
  }

  // Compiles the editor's text; returns true when it compiled cleanly.
  compile() {
    const out = this.mod.compile(this.name, encode(this.editor.text()), this.flags());
    this.assembly = out.assembly;
    const text = decode(out.assembly);
    const messages = decode(out.messages);
    $('assembly').textContent = text;
    this.showProblems(messages);
    const problems = parseDiagnostics(messages).filter((p) => p.kind === 'error').length;
    if (out.status === 0) {
      this.setStatus(`Compiled: ${text.split('\n').length - 1} lines of assembly.`);
    } else {
      this.setStatus(problems ? `${problems} error${problems > 1 ? 's' : ''}: see Problems below.`
        : 'The compiler stopped: see the messages below.', true);
    }
    return out.status === 0;
  }

  showProblems(messages) {
    const list = $('problems');
    list.textContent = '';
    const found = parseDiagnostics(messages);
    for (const p of found) {
      const li = document.createElement('li');
      li.className = p.kind;
      const b = document.createElement('button');
      b.type = 'button';
      b.dataset.line = p.line;
      b.dataset.column = p.column;
      b.textContent = `${p.file}:${p.line}:${p.column}: ${p.kind}: ${p.message}`;
      if (p.file === this.name) b.onclick = () => this.editor.moveTo(p.line, p.column);
      else b.disabled = true;
      li.appendChild(b);
      list.appendChild(li);
    }
    $('messages').textContent = messages;
    $('problems-box').hidden = messages.length === 0;
  }

  setRunning(running) {
    $('run').disabled = running;
    $('compile').disabled = running;
    $('stop').disabled = !running;
  }

  showCounts(r) {
    const seconds = r.cycles / 3e6;
    $('counts').textContent = `${r.steps.toLocaleString('en')} instructions, ${r.cycles.toLocaleString('en')} cycles ` +
      `(${seconds.toFixed(seconds < 10 ? 3 : 1)} s at 3 MHz)`;
  }

  appendOutput(text, cls) {
    if (!text) return;
    const out = $('output');
    if (cls) {
      const span = document.createElement('span');
      span.className = cls;
      span.textContent = text;
      out.appendChild(span);
    } else {
      out.appendChild(document.createTextNode(text));
    }
  }

  run() {
    if (this.loop && !this.loop.stopped) return;
    if (!this.compile()) return;
    const target = $('target').value;
    const linkMessages = decode(this.session.link(this.name, this.assembly, target));
    if (linkMessages) {
      this.showProblems(linkMessages);
      this.setStatus('The assembly could not be linked: see the messages below.', true);
      return;
    }
    const started = target === 'ti99' ? this.startTi99() : this.startBare();
    if (!started) {
      this.setStatus('The program could not be started.', true);
      return;
    }
    this.setRunning(true);
    this.setStatus(target === 'ti99' ? 'Running: click the screen and type to press keys.' : 'Running…');
    this.loop = new RunLoop(this.session, {
      pace: target === 'ti99' ? $('speed').value : 'fast',
      onSlice: (r) => { started.slice(); this.showCounts(r); },
      onEnd: (r) => {
        started.slice();
        this.setRunning(false);
        if (r.stoppedByUser) this.setStatus('Stopped.');
        else if (r.state === 'exited') this.setStatus(`The program ended with status ${r.status}.`, r.status !== 0);
        else this.setStatus(`The program was stopped: ${r.message}.`, true);
      },
    });
    this.loop.start();
  }

  // Each returns what to do after every slice, or null.
  startBare() {
    $('output').textContent = '';
    if (!this.session.startBare(encode($('stdin').value))) return null;
    const out = streamDecoder();
    const err = streamDecoder();
    return {
      slice: () => {
        this.appendOutput(out(this.session.takeOutput()));
        this.appendOutput(err(this.session.takeErrors()), 'err');
      },
    };
  }

  startTi99() {
    if (!this.session.startTi99()) return null;
    const canvas = $('screen');
    const draw = () => {
      drawScreen(canvas, this.mod, this.session);
      $('screen-text').textContent = decode(this.session.screenText());
    };
    draw();
    canvas.focus();
    return { slice: draw };
  }

  // Keys typed on the screen go to the machine's keyboard while it runs.
  screenKey(event) {
    if (!this.loop || this.loop.stopped || $('target').value !== 'ti99') return;
    const b = keyByte(event);
    if (b < 0) return;
    event.preventDefault();
    this.session.pressKeys(new Uint8Array([b]));
  }
}

async function main() {
  let mod;
  try {
    mod = await loadModule();
  } catch (e) {
    showFatal(e.message);
    return;
  }
  try {
    window.playground = new Playground(mod);
  } catch (e) {
    showFatal('The playground could not start: ' + (e && e.message ? e.message : e));
    return;
  }
  $('loading').hidden = true;
  $('app').hidden = false;
  document.body.dataset.ready = 'yes';
}

main();
