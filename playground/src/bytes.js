// The module takes and gives bytes; the page shows text. Sources typed in
// the page are UTF-8, as a saved file would be.
const encoder = new TextEncoder();

export const encode = (text) => encoder.encode(text);
export const decode = (bytes) => new TextDecoder('utf-8').decode(bytes);

// A decoder for output that arrives in pieces, which may split a character.
export function streamDecoder() {
  const d = new TextDecoder('utf-8');
  return (bytes) => d.decode(bytes, { stream: true });
}
