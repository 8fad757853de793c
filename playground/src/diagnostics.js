// The compiler's and assembler's messages as a list of problems:
//   FILE:LINE:COLUMN: KIND: MESSAGE   or   FILE:LINE: KIND: MESSAGE
// When a message names no column, the caret line that follows the quoted
// source line gives it.
const HEAD = /^([^:\n]+):(\d+)(?::(\d+))?: (error|warning|note): (.*)$/;

export function parseDiagnostics(text) {
  const lines = text.split('\n');
  const found = [];
  for (let i = 0; i < lines.length; i++) {
    const m = HEAD.exec(lines[i]);
    if (!m) continue;
    let column = m[3] ? Number(m[3]) : 0;
    if (!column && i + 2 < lines.length && /^ *\^$/.test(lines[i + 2])) {
      column = lines[i + 2].indexOf('^') + 1;
    }
    found.push({ file: m[1], line: Number(m[2]), column: column || 1, kind: m[4], message: m[5] });
  }
  return found;
}
