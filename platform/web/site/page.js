// The page's side of the browser binding: builds the window's elements from
// the model's design and keeps them in step with the model (orvandel.wasm,
// through the calls in platform/web/exports.cpp). Every user action goes to
// the model as the desktop bindings send it; the elements only ever show what
// the model holds.
"use strict";
(function () {
  const app = document.getElementById("app");
  const root = document.documentElement;
  const TWIPS_PER_PIXEL = 15; // 96 DPI, as on the desktop
  // The faces Linux shows for the designed fonts.
  const FALLBACKS = { Arial: '"Liberation Sans", Arimo', "MS Sans Serif": '"DejaVu Sans"' };

  const pixels = (twips) => Math.round(twips / TWIPS_PER_PIXEL);

  function element(tag, properties, children) {
    const made = Object.assign(document.createElement(tag), properties || {});
    if (children) made.append(...children);
    return made;
  }

  function message(id, text, extra) {
    return element("div", { id, className: "message", role: "status" }, [element("p", { textContent: text }), ...(extra || [])]);
  }

  function fail(reason) {
    app.removeAttribute("aria-busy");
    const shown = message("load-error",
      "Orvandel could not start: its calculator (orvandel.wasm) did not load. Reload the page to try again; " +
      "if it fails again, open the page in a current browser with WebAssembly turned on.",
      [element("p", { className: "detail", textContent: "Details: " + reason })]);
    shown.setAttribute("role", "alert");
    app.replaceChildren(shown);
    root.dataset.ready = "failed";
  }

  // The separator the browser's language writes decimals with.
  function localeSeparator() {
    try {
      const part = new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((p) => p.type === "decimal");
      return part ? part.value : ".";
    } catch (error) {
      return ".";
    }
  }

  function bind(module) {
    const c = (name, returns, args) => module.cwrap("orvandel_" + name, returns, args);
    return {
      start: c("start", null, ["string"]),
      design: c("design", "string", []),
      text: c("text", "string", ["number"]),
      listIndex: c("list_index", "number", ["number"]),
      visible: c("visible", "number", ["number"]),
      left: c("left", "number", ["number"]),
      top: c("top", "number", ["number"]),
      bold: c("bold", "number", ["number"]),
      focused: c("focused", "number", []),
      type: c("type", null, ["number", "string"]),
      choose: c("choose", null, ["number", "number"]),
      click: c("click", null, ["number"]),
      focus: c("focus", null, ["number"]),
      tab: c("tab", null, ["number"]),
    };
  }

  function run(module, firstSeparator) {
    const model = bind(module);
    let design = null;
    let elements = [];
    let ended = false;
    let settingFocus = false; // the model's own focus moves must not come back as the user's
    let windowBox = null;
    let scaler = null;

    module.orvandelView = {
      controlChanged: (index) => show(index),
      focusChanged: (index) => focusOn(index),
      ended: () => showEnded(),
    };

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
          if (control.value) {
            made = element("input", { type: "text", readOnly: true, tabIndex: -1, className: "value" });
          } else {
            const isCaption = design.controls.some((other) => other.label === control.name);
            made = element(isCaption ? "label" : "span", { className: control.right ? "label right" : "label" });
          }
          break;
        case "EntryField":
          made = element("input", { type: "text", inputMode: "decimal", autocomplete: "off", spellcheck: false });
          made.addEventListener("input", () => model.type(index, made.value));
          break;
        case "DnChooser":
          made = element("select", {}, design.list.map((label) => element("option", { textContent: label })));
          made.addEventListener("change", () => model.choose(index, made.selectedIndex));
          break;
        case "ResultField":
          made = element("input", { type: "text", readOnly: true, tabIndex: -1, className: "result" });
          break;
      }
      made.id = control.name;
      made.style.font = font(control.font);
      made.style.width = pixels(control.width) + "px";
      made.style.height = pixels(control.height) + "px";
      if (control.spoken) made.setAttribute("aria-label", control.spoken);
      return made;
    }

    function build() {
      design = JSON.parse(model.design());
      const client = element("div", { className: "client" });
      client.id = "Form1";
      client.style.font = font(design.font);
      elements = design.controls.map((control, index) => {
        const made = create(control, index);
        (control.frame >= 0 ? elements[control.frame] : client).append(made);
        elements[index] = made;
        return made;
      });
      design.controls.forEach((control) => {
        const label = elements[design.controls.findIndex((other) => other.name === control.label)];
        if (label) label.htmlFor = control.name;
      });
      design.controls.forEach((control, index) => show(index));

      // The client area holds every top-level control and a margin, as on the desktop.
      let right = 0;
      let bottom = 0;
      design.controls.forEach((control, index) => {
        if (control.frame >= 0) return;
        right = Math.max(right, model.left(index) + control.width);
        bottom = Math.max(bottom, model.top(index) + control.height);
      });
      client.style.width = pixels(right + 120) + "px";
      client.style.height = pixels(bottom + 120) + "px";

      // Clicks on the window's background leave the focus where it is, as on the desktop.
      client.addEventListener("mousedown", (event) => {
        const target = event.target;
        if (target === client || target.tagName === "FIELDSET" || target.tagName === "LEGEND" || target.tagName === "SPAN")
          event.preventDefault();
      });
      client.addEventListener("focusin", (event) => {
        const index = elements.indexOf(event.target);
        if (!settingFocus && index >= 0) model.focus(index);
      });

      const title = element("h1", { className: "title" }, [
        element("img", { src: "orvandel-32.png", alt: "" }),
        element("span", { textContent: design.caption }),
      ]);
      windowBox = element("div", { className: "window" }, [title, client]);
      scaler = element("div", { className: "scaler" }, [windowBox]);
      app.replaceChildren(scaler);
      fit();
    }

    function setValue(input, text) {
      if (input.value === text) return; // an unchanged field keeps its caret
      input.value = text;
      if (document.activeElement !== input) input.scrollLeft = 0; // shows its start, as a number is read
    }

    function show(index) {
      const shown = elements[index];
      const control = design && design.controls[index];
      if (!shown || !control) return;
      const text = model.text(index);
      switch (control.kind) {
        case "Frame": {
          shown.firstChild.textContent = text;
          const hidden = !model.visible(index);
          shown.hidden = hidden;
          for (const child of shown.children) if (child.tagName !== "LEGEND") child.hidden = hidden;
          break;
        }
        case "Button": {
          const bold = !!model.bold(index);
          shown.textContent = text;
          shown.style.fontWeight = bold ? "bold" : "normal";
          if (control.toggle) shown.setAttribute("aria-pressed", String(bold));
          break;
        }
        case "Label":
          if (control.value) setValue(shown, text);
          else shown.textContent = text;
          break;
        case "EntryField":
        case "ResultField":
          setValue(shown, text);
          break;
        case "DnChooser": {
          const listIndex = model.listIndex(index);
          if (shown.selectedIndex !== listIndex) shown.selectedIndex = listIndex;
          break;
        }
      }
      shown.style.left = pixels(model.left(index)) + "px"; // frames move when their mode shows
      shown.style.top = pixels(model.top(index)) + "px";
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

    // The fixed window shrinks to fit a narrow screen; it never grows.
    function fit() {
      if (!windowBox) return;
      const width = windowBox.offsetWidth;
      const height = windowBox.offsetHeight;
      const scale = Math.min(1, (root.clientWidth - 8) / width);
      windowBox.style.transform = scale < 1 ? "scale(" + scale + ")" : "";
      scaler.style.width = width * scale + "px";
      scaler.style.height = height * scale + "px";
    }

    function showEnded() {
      ended = true;
      windowBox = null;
      const again = element("button", { type: "button", id: "start-again", textContent: "Start again" });
      again.addEventListener("click", () => begin(localeSeparator()));
      app.replaceChildren(message("ended", "Orvandel has ended. Nothing was stored.", [again]));
      again.focus();
      root.dataset.ready = "ended";
    }

    function begin(separator) {
      ended = false;
      model.start(separator);
      build();
      focusOn(model.focused());
      app.removeAttribute("aria-busy");
      root.dataset.ready = "1";
    }

    document.addEventListener("keydown", (event) => {
      // The tab order is the model's.
      if (ended || event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      model.tab(event.shiftKey ? 0 : 1);
    });
    addEventListener("resize", fit);

    // For tests: the model's own state, to compare the page against.
    window.orvandel = {
      snapshot() {
        const controls = {};
        design.controls.forEach((control, index) => {
          controls[control.name] = { text: model.text(index), visible: !!model.visible(index), bold: !!model.bold(index) };
        });
        const focused = model.focused();
        return { focus: focused >= 0 ? design.controls[focused].name : "", controls };
      },
    };

    begin(firstSeparator);
  }

  if (typeof createOrvandel !== "function") {
    fail("orvandel.js did not load");
    return;
  }
  const started = createOrvandel({
    onAbort: (what) => fail(String(what)),
    instantiateWasm(imports, receiveInstance) {
      window.orvandelWasm
        .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receiveInstance(instance, module)))
        .catch((error) => fail(String(error)));
      return {};
    },
  });
  // The first use of Intl takes tens of milliseconds, spent while the module compiles.
  const separator = localeSeparator();
  started
    .then((module) => run(module, separator))
    .catch((error) => fail(String(error)));

  // Every file is cached by the worker, so the page works offline after its first visit.
  if ("serviceWorker" in navigator && location.protocol !== "file:")
    addEventListener("load", () => navigator.serviceWorker.register("sw.js").catch(() => {}));
})();
