// The page's view of a window: builds the window's elements from the model's
// design (design_json.cpp) and keeps them in step with the model, which calls
// controlChanged and focusChanged (window_view.cpp). Every user action goes to
// the model as the desktop bindings send it; the elements only ever show what
// the model holds. When a window closes and the run shows another, the view
// builds that one.
const TWIPS_PER_PIXEL = 15; // 96 DPI, as on the desktop
// The faces Linux shows for the designed fonts.
const FALLBACKS = { Arial: '"Liberation Sans", Arimo', "MS Sans Serif": '"DejaVu Sans"' };

const pixels = (twips) => Math.round(twips / TWIPS_PER_PIXEL);

function element(tag, properties, children) {
  const made = Object.assign(document.createElement(tag), properties || {});
  if (children) made.append(...children);
  return made;
}

// The view that shows the model's window in `app`; `model` is the mirror of
// the C interface (model.js). `onBuilt(design)` runs each time a window has been
// built, for the page around it.
function createWindowView(app, model, onBuilt) {
  let design = null;
  let elements = [];
  let shownItems = []; // each list's items as the model last gave them
  let showing = false; // between build() and close(): the keyboard's Tab is the model's
  let settingFocus = false; // the model's own focus moves must not come back as the user's
  let windowBox = null;
  let scaler = null;
  const numberFit = createNumberFit();
  let numbers = []; // the inputs that show a number: entries, results, written numbers
  let announcer = null;

  function font(f) {
    const family = '"' + f.family + '"' + (FALLBACKS[f.family] ? ", " + FALLBACKS[f.family] : "") + ", sans-serif";
    return (f.bold ? "bold " : "") + f.size / TWIPS_PER_PIXEL + "px " + family;
  }

  function create(control, index) {
    let made;
    switch (control.kind) {
      case "Frame":
        made = element("fieldset", {}, [element("legend")]);
        break;
      case "Button":
        made = element("button", { type: "button" });
        made.addEventListener("click", () => model.click(index));
        made.addEventListener("keydown", (event) => {
          // Enter presses a focused button, once however long it is held; Space does natively.
          if (event.key !== "Enter" || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
          event.preventDefault();
          if (!event.repeat) model.click(index);
        });
        break;
      case "Label":
        if (control.role === "WrittenNumber") {
          // Shown as a result is, to be selected and copied.
          made = element("input", { type: "text", readOnly: true, tabIndex: -1, className: "value" });
        } else {
          made = element(isCaption(design, index) ? "label" : "span", { className: control.right ? "label right" : "label" });
          if (control.role === "Warning") made.classList.add("warning");
        }
        break;
      case "EntryField":
        made = element("input", { type: "text", inputMode: "decimal", autocomplete: "off", spellcheck: false });
        made.addEventListener("input", () => {
          model.type(index, made.value);
          numberFit.later(made); // the person's text is in place before the model hears of it
          announcer.changed();
        });
        break;
      case "Chooser":
        made = element("select"); // its items are shown with the rest of what changes
        made.addEventListener("change", () => {
          model.choose(index, made.selectedIndex);
          announcer.changed();
        });
        break;
      case "ResultField":
        made = element("input", { type: "text", readOnly: true, tabIndex: -1, className: "result" });
        break;
    }
    made.id = control.name;
    made.dataset.kind = control.kind;
    // The design's place, size and font, which the desktop layout uses (style.css).
    made.style.setProperty("--font", font(control.font));
    made.style.setProperty("--width", pixels(control.width) + "px");
    made.style.setProperty("--height", pixels(control.height) + "px");
    if (made.tagName === "INPUT") {
      numbers.push(made);
      // A number shown cut is one number: a click takes all of it, and a double click takes any result whole.
      made.addEventListener("mousedown", (event) => {
        if (event.button !== 0 || !made.readOnly || made.dataset.fit !== "cut") return;
        event.preventDefault();
        made.focus();
        made.select();
      });
      made.addEventListener("dblclick", () => {
        if (made.readOnly) made.select();
      });
    }
    describe(made, control);
    return made;
  }

  // Shows the window the model has just started, in place of whatever `app` held.
  function build() {
    design = JSON.parse(model.design());
    shownItems = [];
    numbers = [];
    const client = element("div", { className: "client" });
    client.id = design.name;
    client.style.setProperty("--font", font(design.font));
    elements = design.controls.map((control, index) => {
      const made = create(control, index);
      (control.frame >= 0 ? elements[control.frame] : client).append(made);
      elements[index] = made;
      return made;
    });
    linkCaptions(design, elements);
    design.controls.forEach((control, index) => show(index));
    client.style.setProperty("--width", pixels(design.clientWidth) + "px");
    client.style.setProperty("--height", pixels(design.clientHeight) + "px");

    // Clicks on the window's background leave the focus where it is, as on the desktop.
    client.addEventListener("mousedown", (event) => {
      const target = event.target;
      if (target === client || target.tagName === "FIELDSET" || target.tagName === "LEGEND" || target.tagName === "SPAN")
        event.preventDefault();
    });
    client.addEventListener("focusin", (event) => {
      const index = elements.indexOf(event.target);
      if (!settingFocus && index >= 0) model.focus(index);
      const held = elements[model.focused()];
      if (held && held !== event.target && event.target.readOnly && typeof held.selectionEnd === "number") {
        // One text is highlighted at a time: selecting in a result clears the
        // focused field's selection, so that a key passed on to it later does
        // not replace a selection nobody can see.
        held.setSelectionRange(held.selectionEnd, held.selectionEnd);
      }
    });

    const title = element("h1", { className: "title" }, [
      element("img", { src: "orvandel-32.png", alt: "" }),
      element("span", { textContent: design.caption }),
    ]);
    const region = element("div", { className: "announcement" });
    region.setAttribute("aria-live", "polite");
    region.setAttribute("aria-atomic", "true");
    if (announcer) announcer.stop();
    announcer = createAnnouncer(region, resultsInWords);
    windowBox = element("div", { className: "window" }, [title, client, region]);
    scaler = element("div", { className: "scaler" }, [windowBox]);
    app.replaceChildren(scaler);
    showing = true;
    fit();
    focusOn(model.focused());
    if (onBuilt) onBuilt(design);
  }

  function setValue(input, text) {
    if (input.value === text) return; // an unchanged field keeps its caret
    input.value = text;
    if (document.activeElement !== input) input.scrollLeft = 0; // shows its start, as a number is read
    numberFit.later(input);
  }

  function show(index) {
    const shown = elements[index];
    const control = design && design.controls[index];
    if (!shown || !control) return;
    const text = model.text(index);
    rename(shown, model.spoken(index));
    switch (control.kind) {
      case "Frame": {
        shown.firstChild.textContent = text;
        const hidden = !model.visible(index);
        if (shown.hidden !== hidden && !hidden)
          for (const input of shown.querySelectorAll("input")) numberFit.later(input); // laid out only now
        shown.hidden = hidden;
        for (const child of shown.children) if (child.tagName !== "LEGEND") child.hidden = hidden;
        break;
      }
      case "Button": {
        shown.textContent = text;
        shown.style.fontWeight = model.bold(index) ? "bold" : "normal";
        showChecked(shown, control, !!model.checked(index));
        break;
      }
      case "Label":
        if (control.role === "WrittenNumber") setValue(shown, text);
        else shown.textContent = text;
        break;
      case "EntryField":
      case "ResultField":
        setValue(shown, text);
        break;
      case "Chooser": {
        const items = model.items(index);
        if (items !== shownItems[index]) {
          shownItems[index] = items;
          shown.replaceChildren(...JSON.parse(items).map((item) => element("option", { textContent: item })));
        }
        const listIndex = model.listIndex(index);
        if (shown.selectedIndex !== listIndex) shown.selectedIndex = listIndex;
        break;
      }
    }
    shown.style.setProperty("--left", pixels(model.left(index)) + "px"); // frames move when their mode shows
    shown.style.setProperty("--top", pixels(model.top(index)) + "px");
  }

  // The shown results in words, in the window's order: what the live region says.
  function resultsInWords() {
    const words = [];
    design.controls.forEach((control, index) => {
      if (control.kind !== "ResultField" && control.role !== "WrittenNumber") return;
      const text = model.text(index);
      if (!text || !model.visible(index)) return;
      words.push(resultWords(control, control.label >= 0 ? model.text(control.label) : "", text));
    });
    return words.join(", ");
  }

  function focusOn(index) {
    const target = elements[index];
    if (!target || document.activeElement === target) return;
    settingFocus = true;
    target.focus();
    settingFocus = false;
    // Focus that the keyboard or the program moves selects an entry, so typing replaces it.
    if (target.tagName === "INPUT" && !target.readOnly) target.select();
  }

  function fit() {
    if (!windowBox) return;
    fitWindow(windowBox, scaler);
    numberFit.now(numbers);
  }

  // Moves the page's focus to the model's focused element, leaving its text and selection as they are.
  function moveFocusQuietly(target) {
    settingFocus = true;
    target.focus();
    settingFocus = false;
  }

  document.addEventListener("keydown", (event) => {
    if (!showing) return;
    if (event.key === "Tab" && !(event.altKey || event.ctrlKey || event.metaKey)) {
      // The tab order is the model's; what the page shows beside the window keeps the browser's.
      const active = document.activeElement;
      if (active && active !== document.body && !windowBox.contains(active)) return;
      event.preventDefault();
      model.tab(event.shiftKey ? 0 : 1);
      return;
    }
    const index = model.focused();
    const target = elements[index];
    const place = document.activeElement;
    if (!target || place === target || !(place === document.body || elements.includes(place))) return;
    if (!keptBy(place, event)) passKeyOn(event, target, index, model, moveFocusQuietly);
  });
  addEventListener("resize", fit);

  return {
    build,
    // The model's calls (window_view.cpp).
    controlChanged: show,
    focusChanged: focusOn,
    copyRequested: copyToClipboard,
    // The run shows another window now; it is built once the action that
    // closed this one has returned.
    windowClosed() {
      if (showing) queueMicrotask(() => showing && build());
    },
    // The window is gone from the page (the program ended); what replaces it is the caller's.
    close() {
      showing = false;
      if (announcer) announcer.stop();
      windowBox = null;
    },
    // For tests: the model's own state, to compare the page against.
    snapshot() {
      const controls = {};
      design.controls.forEach((control, index) => {
        controls[control.name] = { text: model.text(index), visible: !!model.visible(index), bold: !!model.bold(index) };
      });
      const focused = model.focused();
      return { window: design.name, focus: focused >= 0 ? design.controls[focused].name : "", controls };
    },
  };
}
