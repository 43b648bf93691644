// Keys never go nowhere. The model owns the focus, but the page's focus may
// sit elsewhere for a while: in a result the person clicked into to select
// and copy its text, or nowhere after a tap on a touch screen moved the
// model's focus into a field without popping the keyboard up. There only the
// keys that place handles stay (copy, select all, moving its selection; Tab
// is the model's everywhere); every other key goes to the model's focused
// control, as on the desktop, where results never take the focus.

const MODIFIER_KEYS = new Set(["Shift", "Control", "Alt", "AltGraph", "Meta", "CapsLock", "NumLock", "OS"]);
const SELECTION_KEYS = new Set(["ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "Home", "End", "PageUp",
  "PageDown"]);

// Whether `place`, which holds the page's focus but not the model's, handles the key itself.
function keptBy(place, event) {
  if (MODIFIER_KEYS.has(event.key)) return true; // the first half of Ctrl+C
  if (!(place && place.tagName === "INPUT" && place.readOnly)) return false;
  const command = event.ctrlKey || event.metaKey;
  if (command && !event.altKey) return ["c", "C", "a", "A", "Insert"].includes(event.key);
  return !event.altKey && (SELECTION_KEYS.has(event.key) || event.key === "ContextMenu");
}

// Sends `event`, which arrived where the model's focus is not, to `target`,
// the model's focused element, whose index is `index`. Typed characters, cut,
// paste and undo follow the page's focus by themselves once it has moved
// within the keydown; deleting and pressing a button are done here.
function passKeyOn(event, target, index, model, moveFocus) {
  moveFocus(target);
  const plain = !(event.altKey || event.ctrlKey || event.metaKey);
  if (target.tagName === "BUTTON") {
    if (plain && !event.shiftKey && (event.key === "Enter" || event.key === " ")) {
      event.preventDefault();
      if (!event.repeat) model.click(index);
    }
  } else if (target.tagName === "INPUT" && !target.readOnly && plain) {
    const command = { Backspace: "delete", Delete: "forwardDelete" }[event.key];
    if (command) {
      event.preventDefault();
      document.execCommand(command); // as the key would, with its input event and its undo step
    }
  }
}
