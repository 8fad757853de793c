// Loading the tool chain's WebAssembly module. Every way it can fail ends
// in a rejected promise with a message a person can act on.
export function loadModule(base = '') {
  return new Promise((resolve, reject) => {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
      reject(new Error('This browser does not run WebAssembly, which the playground needs. ' +
        'Any current version of Chromium, Firefox or Safari does.'));
      return;
    }
    const fileHint = location.protocol === 'file:'
      ? ' The page was opened as a file: serve its folder with a web server, for example ' +
        '"python3 -m http.server", and open it through that.'
      : '';
    const script = document.createElement('script');
    script.src = base + 'mz7play.js';
    script.onerror = () => reject(new Error('The compiler module (mz7play.js) could not be loaded.' + fileHint));
    script.onload = () => {
      if (typeof createMz7 !== 'function') {
        reject(new Error('The compiler module (mz7play.js) is damaged: it defines no module.'));
        return;
      }
      // eslint-disable-next-line no-undef
      createMz7({
        locateFile: (name) => base + name,
        print: () => {},
        printErr: () => {},
      }).then(resolve, (e) => reject(new Error(
        'The compiler module (mz7play.wasm) could not be started: ' + (e && e.message ? e.message : e) + '.' + fileHint)));
    };
    document.head.appendChild(script);
  });
}
