// The page's view of a window: shows the window's elements (window_markup.js)
// and keeps them in step with the model, which calls controlChanged and
// focusChanged (window_view.cpp). Every user action goes to the model as the
// desktop bindings send it; the elements only ever show what the model holds.
// When a window closes and the run shows another, the view builds that one.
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
  let keepPageFocus = false; // while the model hears of what was typed before it ran
  let tapped = false; // while a button pressed by a finger is handled
  let pending = null; // the field that has the model's focus but not the page's, after a tap

  // What the person does with a control reaches the model.
  function wire(made, control, index) {
    switch (control.kind) {
      case "Button":
        made.addEventListener("click", (event) => {
          tapped = event.pointerType === "touch";
          model.click(index);
          tapped = false;
        });
        made.addEventListener("keydown", (event) => {
          // Enter presses a focused button, once however long it is held; Space does natively.
          if (event.key !== "Enter" || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
          event.preventDefault();
          if (!event.repeat) model.click(index);
        });
        break;
      case "EntryField":
        made.addEventListener("input", () => {
          model.type(index, made.value);
          numberFit.later(made); // the person's text is in place before the model hears of it
          announcer.changed();
        });
        break;
      case "Chooser":
        made.addEventListener("change", () => {
          model.choose(index, made.selectedIndex);
          announcer.changed();
        });
        break;
    }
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
  }

  // What the person did to the markup written into index.html before the
  // model ran (recorded by its inline script), done again to the model now, in order.
  function replayEarlyInput() {
    const early = window.orvandelEarly || [];
    window.orvandelEarly = null; // the page's own handlers take over from here
    const indexOf = (id) => design.controls.findIndex((control) => control.name === id);
    for (const [type, id, value] of early) {
      const index = indexOf(id);
      if (index < 0) continue;
      if (type === "focusin") model.focus(index);
      else if (type === "input") model.type(index, value);
      else if (type === "change") model.choose(index, value);
      else if (type === "click") model.click(index);
    }
  }

  // Shows the window the model has just started, in place of whatever `app`
  // held; markup of the same design already there is taken over as it is,
  // with what the person has typed into it.
  function build() {
    const text = model.design();
    design = JSON.parse(text);
    shownItems = [];
    numbers = [];
    const digest = model.designDigest();
    let parts = findWindow(app, design, digest);
    const takingOver = !!parts;
    if (!parts) parts = makeWindow(design, digest);
    ({ scaler, windowBox, elements } = parts);
    const client = parts.client;
    design.controls.forEach((control, index) => wire(elements[index], control, index));
    if (announcer) announcer.stop();
    announcer = createAnnouncer(parts.region, resultsInWords);

    // Clicks on the window's background leave the focus where it is, as on the desktop.
    client.addEventListener("mousedown", (event) => {
      const target = event.target;
      if (target === client || target.tagName === "FIELDSET" || target.tagName === "LEGEND" || target.tagName === "SPAN")
        event.preventDefault();
    });
    client.addEventListener("focusout", (event) => {
      // The page's focus left for nowhere, the model's stays: its field keeps the outline and the keys.
      if (!event.relatedTarget && event.target === elements[model.focused()] && event.target.tagName === "INPUT")
        markPending(event.target);
    });
    client.addEventListener("focusin", (event) => {
      if (event.target === pending) markPending(null);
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

    if (takingOver) {
      keepPageFocus = true; // the person's caret stays where it is
      replayEarlyInput();
      keepPageFocus = false;
      for (const extra of app.querySelectorAll(":scope > :not(.scaler)")) extra.remove();
    } else {
      app.replaceChildren(scaler);
    }
    design.controls.forEach((control, index) => show(index));
    showing = true;
    requestAnimationFrame(fit); // measures the layout: before the next frame, not before the page is ready
    focusOn(model.focused());
    if (onBuilt) onBuilt(design);
  }

  function setValue(input, text) {
    if (input.value === text) return; // an unchanged field keeps its caret
    input.value = text;
    if (document.activeElement !== input) input.scrollLeft = 0; // shows its start, as a number is read
    numberFit.later(input);
  }

  // Only what changed is written: the page's layout is done again after each write.
  function setText(node, text) {
    if (node.textContent !== text) node.textContent = text;
  }

  function setStyle(node, property, value) {
    if (node.style.getPropertyValue(property) !== value) node.style.setProperty(property, value);
  }

  function show(index) {
    const shown = elements[index];
    const control = design && design.controls[index];
    if (!shown || !control) return;
    const text = model.text(index);
    rename(shown, model.spoken(index));
    switch (control.kind) {
      case "Frame": {
        setText(shown.firstChild, text);
        const hidden = !model.visible(index);
        if (shown.hidden !== hidden && !hidden)
          for (const input of shown.querySelectorAll("input")) numberFit.later(input); // laid out only now
        shown.hidden = hidden;
        for (const child of shown.children) if (child.tagName !== "LEGEND") child.hidden = hidden;
        break;
      }
      case "Button": {
        setText(shown, text);
        setStyle(shown, "font-weight", model.bold(index) ? "bold" : "normal");
        showChecked(shown, control, !!model.checked(index));
        break;
      }
      case "Label":
        if (control.role === "WrittenNumber") setValue(shown, text);
        else setText(shown, text);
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
    // Frames move when their mode shows.
    const left = pixels(model.left(index));
    const top = pixels(model.top(index));
    setStyle(shown, "--left", left + "px");
    setStyle(shown, "--top", top + "px");
    if (control.frame < 0) setStyle(shown, "--order", windowOrder(left, top));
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

  function markPending(field) {
    if (pending) pending.removeAttribute("data-focus-pending");
    pending = field;
    if (pending) pending.setAttribute("data-focus-pending", "");
  }

  function focusOn(index) {
    const target = elements[index];
    if (pending && pending !== target) markPending(null);
    if (!target || document.activeElement === target || keepPageFocus) return;
    markPending(null);
    if (tapped && target.tagName === "INPUT" && !target.readOnly) {
      // A tap on a button moved the model's focus into a field: putting the
      // page's there too would pop the screen keyboard up over the window.
      // The field is outlined as focused, its text selected as the model
      // has it; a tap on it or a key (key_routing.js) gives it the page's focus.
      if (document.activeElement && document.activeElement !== document.body) document.activeElement.blur();
      target.setSelectionRange(0, target.value.length);
      markPending(target);
      return;
    }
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
      // A tap that closed it leaves the screen keyboard down in the next one as well.
      const byTap = tapped;
      if (showing) queueMicrotask(() => {
        if (!showing) return;
        tapped = byTap;
        build();
        tapped = false;
      });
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
