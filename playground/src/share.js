// The source kept in the page's address (deflated, then base64url, after
// "#src=") and in local storage, so that a link shares a program and a
// reload keeps it.
import { deflateSync, inflateSync, strToU8, strFromU8 } from 'fflate';

// Addresses longer than this are not shared: some browsers and most chat
// programs cut them.
export const MAX_ADDRESS = 8000;
const STORE_KEY = 'mz7-playground-source';

function toBase64Url(bytes) {
  let s = '';
  for (let i = 0; i < bytes.length; i += 0x8000) {
    s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  }
  return btoa(s).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function fromBase64Url(text) {
  const s = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  const bytes = new Uint8Array(s.length);
  for (let i = 0; i < s.length; i++) bytes[i] = s.charCodeAt(i);
  return bytes;
}

// The hash for a source and its settings, e.g. "#src=...&t=bare&o=ar".
export function encodeState(state) {
  const params = new URLSearchParams();
  params.set('src', toBase64Url(deflateSync(strToU8(state.source), { level: 9 })));
  if (state.target) params.set('t', state.target);
  if (state.options) params.set('o', state.options);
  return '#' + params.toString();
}

// The state in a hash, or null when there is none or it is damaged.
export function decodeState(hash) {
  const params = new URLSearchParams(hash.replace(/^#/, ''));
  const src = params.get('src');
  if (!src) return null;
  try {
    return {
      source: strFromU8(inflateSync(fromBase64Url(src))),
      target: params.get('t') || '',
      options: params.get('o') || '',
    };
  } catch {
    return null;
  }
}

export function saveLocal(state) {
  try { localStorage.setItem(STORE_KEY, JSON.stringify(state)); } catch { /* storage off or full */ }
}

export function loadLocal() {
  try {
    const s = JSON.parse(localStorage.getItem(STORE_KEY) || 'null');
    return s && typeof s.source === 'string' ? s : null;
  } catch {
    return null;
  }
}
