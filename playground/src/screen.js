// The TI-99/4A's screen on a canvas at its own 256 x 192 pixels (the page
// scales it up with CSS, without smoothing), and the keys typed on it.
export function drawScreen(canvas, mod, session) {
  const ctx = canvas.getContext('2d');
  ctx.imageSmoothingEnabled = false;
  const rgba = session.screenRgba();
  const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
  ctx.putImageData(new ImageData(pixels, mod.screenWidth, mod.screenHeight), 0, 0);
}

// The byte a key gives the machine's keyboard, or -1: printable ASCII as
// itself, Enter as line feed, Backspace and the left arrow as 8 (FCTN S),
// the right arrow as 9 (FCTN D), the up arrow as 11 (FCTN E).
const SPECIAL = { Enter: 10, Backspace: 8, ArrowLeft: 8, ArrowRight: 9, ArrowUp: 11 };

export function keyByte(event) {
  if (event.ctrlKey || event.metaKey || event.altKey) return -1;
  if (event.key in SPECIAL) return SPECIAL[event.key];
  if (event.key.length === 1) {
    const c = event.key.charCodeAt(0);
    if (c >= 0x20 && c < 0x7f) return c;
  }
  return -1;
}
