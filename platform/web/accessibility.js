// What assistive technology is told about the page's controls, from the
// model's descriptions (design_json.cpp): each control's spoken name, the
// caption that labels it, a status line's role and a mode button's state.

// Whether a control names the one at `index` as its caption: such a caption
// is a <label>, so that a click on it puts the focus in its control.
function isCaption(design, index) {
  return design.controls.some((other) => other.label === index);
}

function describe(made, control) {
  if (control.spoken) made.setAttribute("aria-label", control.spoken);
  if (control.role === "Status") made.setAttribute("role", "status");
}

// A spoken name changes with what the control shows (a unit, a limit).
function rename(made, spoken) {
  if (spoken && made.getAttribute("aria-label") !== spoken) made.setAttribute("aria-label", spoken);
  else if (!spoken && made.hasAttribute("aria-label")) made.removeAttribute("aria-label");
}

// Ties each control to the caption that labels it, once every element is made.
function linkCaptions(design, elements) {
  design.controls.forEach((control, index) => {
    if (control.label >= 0) elements[control.label].htmlFor = elements[index].id;
  });
}

// A mode button is pressed while its mode shows.
function showChecked(made, control, checked) {
  if (control.role === "ModeButton" && made.getAttribute("aria-pressed") !== String(checked))
    made.setAttribute("aria-pressed", String(checked));
}
