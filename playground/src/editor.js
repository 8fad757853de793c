// The C source editor: CodeMirror with C highlighting, line numbers and a
// callback on every change.
import { basicSetup } from 'codemirror';
import { EditorView } from '@codemirror/view';
import { EditorSelection } from '@codemirror/state';
import { cpp } from '@codemirror/lang-cpp';

export function createEditor(parent, text, onChange) {
  const view = new EditorView({
    doc: text,
    parent,
    extensions: [
      basicSetup,
      cpp(),
      EditorView.updateListener.of((u) => { if (u.docChanged) onChange(); }),
    ],
  });
  return {
    view,
    text: () => view.state.doc.toString(),
    setText(t) {
      view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: t } });
    },
    // Moves the cursor to a 1-based line and column, clamped to the text.
    moveTo(line, column) {
      const doc = view.state.doc;
      const l = doc.line(Math.min(Math.max(line, 1), doc.lines));
      const pos = l.from + Math.min(Math.max(column - 1, 0), l.length);
      view.dispatch({ selection: EditorSelection.cursor(pos), scrollIntoView: true });
      view.focus();
    },
    // The cursor as a 1-based line and column.
    cursor() {
      const pos = view.state.selection.main.head;
      const l = view.state.doc.lineAt(pos);
      return { line: l.number, column: pos - l.from + 1 };
    },
  };
}
