// A point to click and the model control under it, "" for none. The point is
// inside control arguments[0] (off its outermost pixel), or, without one,
// anywhere in the window's box and a margin around it; arguments[1] and [2]
// place it, as fractions of the width and the height.
const [name, fx, fy] = arguments;
const controls = window.orvandel.snapshot().controls;
let box;
if (name) {
  const r = document.getElementById(name).getBoundingClientRect();
  box = [r.left + 1, r.top + 1, r.right - 1, r.bottom - 1];
} else {
  box = [Infinity, Infinity, -Infinity, -Infinity];
  for (const id of Object.keys(controls)) {
    const el = document.getElementById(id);
    if (!el || el.getClientRects().length === 0) continue;
    const r = el.getBoundingClientRect();
    box = [Math.min(box[0], r.left - 4), Math.min(box[1], r.top - 4), Math.max(box[2], r.right + 4), Math.max(box[3], r.bottom + 4)];
  }
}
// Only where the screen shows it: a window longer than a phone's screen is partly scrolled away.
box = [Math.max(box[0], 0), Math.max(box[1], 0), Math.min(box[2], innerWidth - 1), Math.min(box[3], innerHeight - 1)];
const x = Math.floor(box[0] + fx * Math.max(0, box[2] - box[0]));
const y = Math.floor(box[1] + fy * Math.max(0, box[3] - box[1]));
for (let el = document.elementFromPoint(x, y); el; el = el.parentElement)
  if (el.id && el.id in controls)
    return {x, y, target: el.id};
return {x, y, target: ""};
