// What the touch layout (style.css, narrow screens) needs to know of any
// window, taken from the design: the rows of each frame, top to bottom, and
// each control's part in its row (the caption left of a field, the field,
// the unit right of it, a button, a line of text), as `data-part` and a
// `--order` the one-column layout sorts by; and the frame of mode buttons,
// which that layout puts first. The desktop layout ignores all of these.

const FIELD_KINDS = new Set(["EntryField", "Chooser", "ResultField"]);
const isField = (control) => FIELD_KINDS.has(control.kind) || control.role === "WrittenNumber";

// Splits controls into rows: one starts where a control begins below the
// middle of the row before it. Each row is sorted left to right.
function rowsOf(controls) {
  const rows = [];
  let bottom = -Infinity;
  for (const control of [...controls].sort((a, b) => a.top - b.top || a.left - b.left)) {
    if (control.top >= bottom) {
      rows.push([]);
      bottom = control.top + control.height / 2;
    }
    rows[rows.length - 1].push(control);
  }
  return rows.map((row) => row.sort((a, b) => a.left - b.left));
}

function partOf(control, row) {
  if (control.kind === "Button") return "button";
  if (control.kind === "Frame") return "frame";
  if (isField(control)) return "field";
  const fields = row.filter(isField);
  if (fields.length === 0) return "text";
  return control.left < fields[0].left ? "caption" : "unit";
}

function markLayoutRoles(design, elements) {
  const byContainer = new Map();
  design.controls.forEach((control, index) => {
    const key = control.frame;
    if (!byContainer.has(key)) byContainer.set(key, []);
    byContainer.get(key).push(Object.assign({ index }, control));
  });
  for (const [frame, controls] of byContainer) {
    rowsOf(controls).forEach((row, rowIndex) => {
      row.forEach((control, rank) => {
        const made = elements[control.index];
        made.dataset.part = partOf(control, row);
        // What lies on the window itself is ordered by the view, where the model puts it now: frames move.
        if (frame >= 0) made.style.setProperty("--order", String(rowIndex * 64 + rank));
      });
    });
    if (frame >= 0 && controls.some((control) => control.role === "ModeButton")) elements[frame].dataset.holds = "modes";
  }
}

// The place in the one-column order of a control on the window, from where the model puts it now (pixels).
function windowOrder(left, top) {
  return String(top * 4096 + left);
}
