// Run in the page after each action: compares what the DOM shows with what the
// wasm model holds (window.orvandel.snapshot()), control by control, and says
// where the focus and the caret are for the next action.
// Returns {snapshot, problems, ready, state}.
const snapshot = window.orvandel.snapshot();
const ready = document.documentElement.dataset.ready || "";
const problems = [];

const collapse = (text) => text.replace(/\s+/g, " ").trim();
const shown = (el) => el.getClientRects().length > 0 && getComputedStyle(el).visibility !== "hidden";
const weight = (el) => parseInt(getComputedStyle(el).fontWeight, 10);

// The text a person reads in the control.
function textOf(el) {
  switch (el.tagName) {
    case "INPUT":
    case "OUTPUT":
    case "TEXTAREA":
      return el.value;
    case "SELECT":
      return el.selectedIndex < 0 ? "" : el.options[el.selectedIndex].text;
    case "FIELDSET": {
      const legend = el.querySelector(":scope > legend");
      return legend ? collapse(legend.textContent) : "";
    }
    default:
      return collapse(el.textContent);
  }
}

const quoted = (text) => JSON.stringify(text.length > 80 ? text.slice(0, 80) + "..." : text);
const visible = [];
const lists = {};
if (ready !== "ended") {
  for (const [name, model] of Object.entries(snapshot.controls)) {
    const el = document.getElementById(name);
    if (!el) {
      problems.push(`${name} is not in the page`);
      continue;
    }
    const seen = shown(el);
    if (seen !== model.visible)
      problems.push(`${name} is ${seen ? "shown" : "hidden"}, the model has it ${model.visible ? "shown" : "hidden"}`);
    const text = textOf(el);
    if (text !== model.text)
      problems.push(`${name} shows ${quoted(text)}, the model holds ${quoted(model.text)}`);
    const styled = el.tagName === "FIELDSET" ? el.querySelector(":scope > legend") || el : el;
    const bold = weight(styled) >= 600;
    if (seen && bold !== model.bold)
      problems.push(`${name} is ${bold ? "" : "not "}bold, the model's font is ${model.bold ? "" : "not "}bold`);
    if (el.hasAttribute("aria-pressed") && (el.getAttribute("aria-pressed") === "true") !== model.bold)
      problems.push(`${name} has aria-pressed=${el.getAttribute("aria-pressed")}, but its caption is ${model.bold ? "" : "not "}bold`);
    if (el.tagName === "SELECT")
      lists[name] = el.selectedIndex;
    if (seen)
      visible.push(name);
  }
  const active = document.activeElement;
  const focus = active && active !== document.body ? active.id || active.tagName.toLowerCase() : "";
  // A click into a result gives it the page's focus, so that its text can
  // be selected and copied; the model's focus stays where it was, as a
  // result can never hold it, and the next key goes by the model.
  const selecting = active && active.tagName === "INPUT" && active.readOnly && active.id in snapshot.controls;
  // After a tap on a touch screen moved the model's focus into a field, the
  // page's focus waits for a tap on it, so that no screen keyboard pops up;
  // the field is marked and outlined meanwhile.
  const held = snapshot.focus ? document.getElementById(snapshot.focus) : null;
  const waiting = focus === "" && held && held.hasAttribute("data-focus-pending");
  if (focus !== (snapshot.focus || "") && !selecting && !waiting)
    problems.push(`the page's focus is on ${focus || "nothing"}, the model's on ${snapshot.focus || "nothing"}`);
  const marked = [...document.querySelectorAll("[data-focus-pending]")].map((el) => el.id);
  // The mark stays while the page's focus is away, in a result to select from too.
  const away = waiting || (selecting && held && held.hasAttribute("data-focus-pending"));
  if (marked.length > (away ? 1 : 0) || (away && marked[0] !== snapshot.focus))
    problems.push(`${marked.join(", ")} marked as waiting for the focus, which is on ${focus || "nothing"}`);
  const outlined = waiting ? held : active && active !== document.body ? active : null;
  if (outlined) {
    const style = getComputedStyle(outlined);
    if (!shown(outlined))
      problems.push(`the focus is on ${outlined.id}, which cannot be seen`);
    else if ((style.outlineStyle === "none" || parseFloat(style.outlineWidth) === 0) && style.boxShadow === "none")
      problems.push(`the focus is on ${outlined.id}, but nothing outlines it`);
  }
}

// Where the page's focus is, and where a key goes that the focused place
// does not keep: the model's focused control (key_routing.js).
const describe = (el) => ({
  value: el && "value" in el ? String(el.value) : "",
  start: el && typeof el.selectionStart === "number" ? el.selectionStart : null,
  end: el && typeof el.selectionEnd === "number" ? el.selectionEnd : null,
  index: el && el.tagName === "SELECT" ? el.selectedIndex : null,
});
const active = document.activeElement;
const keyTarget = snapshot.focus ? document.getElementById(snapshot.focus) : null;
const state = {
  active: active && active !== document.body ? active.id : "",
  ...describe(active),
  keyTarget: keyTarget ? {id: keyTarget.id, ...describe(keyTarget)} : null,
  visible,
  lists,
};
return {snapshot, problems, ready, state};
