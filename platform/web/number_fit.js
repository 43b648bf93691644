// A number too long for its field, by the desktop rule: its type shrinks in
// quarter-point steps down to 7 pt; if it still does not fit, the field shows
// its start and "…" (the style sheet's text-overflow) while it is not being
// edited. The whole number stays the field's value, so copying and a screen
// reader get all of it; a shrunk or cut number is whole in the title too.
const FIT_STEP_PT = 0.25;
const FIT_MINIMUM_PT = 7;
const PX_PER_PT = 96 / 72;

// Fits the fields it is given once per frame, before the frame is drawn: a
// keystroke changes several fields, and each fit reads the layout. Whether a
// text fits is the browser's own layout of the field: it overflows when its
// scroll width exceeds its width, which is when the ellipsis would show.
function createNumberFit() {
  const waiting = new Set();
  let frame = 0;

  const overflows = (input) => input.scrollWidth > input.clientWidth;

  function mark(input, state) {
    if (state) {
      input.dataset.fit = state;
      input.title = input.value;
    } else if (input.dataset.fit) {
      delete input.dataset.fit;
      input.removeAttribute("title");
    }
  }

  function fit(input) {
    input.style.removeProperty("font-size");
    // A hidden field is fitted when it shows.
    if (!input.isConnected || input.getClientRects().length === 0 || !input.value || !overflows(input))
      return mark(input, "");
    const style = getComputedStyle(input);
    const design = parseFloat(style.fontSize);
    // The layout may set a larger floor than the desktop's (16 px text on a phone).
    const floor = Math.max(FIT_MINIMUM_PT * PX_PER_PT, parseFloat(style.getPropertyValue("--fit-minimum")) || 0);
    const sizeAt = (step) => design - step * FIT_STEP_PT * PX_PER_PT; // in px, quarter points below the design
    const last = Math.floor((design - floor) / (FIT_STEP_PT * PX_PER_PT) + 1e-6);
    const overflowsAt = (step) => {
      input.style.fontSize = sizeAt(step) + "px";
      return overflows(input);
    };
    // Text widths scale with the size: start near the step that fits, then let the layout say.
    const padding = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight);
    const estimate = design * (input.clientWidth - padding) / Math.max(1, input.scrollWidth - padding);
    let step = Math.min(last, Math.max(1, Math.ceil((design - estimate) / (FIT_STEP_PT * PX_PER_PT))));
    while (step > 1 && !overflowsAt(step - 1)) --step;
    while (step <= last && overflowsAt(step)) ++step;
    if (step <= last) {
      input.style.fontSize = sizeAt(step) + "px";
      return mark(input, "shrunk");
    }
    input.style.fontSize = (floor < design ? floor : design) + "px";
    mark(input, "cut");
  }

  function run() {
    frame = 0;
    const inputs = [...waiting];
    waiting.clear();
    inputs.forEach(fit);
  }

  return {
    // Fits `input` before the next frame is drawn.
    later(input) {
      waiting.add(input);
      if (!frame) frame = requestAnimationFrame(run);
    },
    // Fits every one of `inputs` now: the layout changed under them.
    now(inputs) {
      inputs.forEach((input) => waiting.add(input));
      run();
    },
  };
}
