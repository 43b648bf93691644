// The elements of a window, made from the model's design (design_json.cpp)
// with what they tell assistive technology, and nothing of their behaviour:
// the view (window_view.js) makes them, or takes over the same markup that the
// build wrote into index.html by running the view under node.
const TWIPS_PER_PIXEL = 15; // 96 DPI, as on the desktop
// The faces Linux shows for the designed fonts.
const FALLBACKS = { Arial: '"Liberation Sans", Arimo', "MS Sans Serif": '"DejaVu Sans"' };

const pixels = (twips) => Math.round(twips / TWIPS_PER_PIXEL);

function element(tag, properties, children) {
  const made = Object.assign(document.createElement(tag), properties || {});
  if (children) made.append(...children);
  return made;
}

function cssFont(f) {
  const family = '"' + f.family + '"' + (FALLBACKS[f.family] ? ", " + FALLBACKS[f.family] : "") + ", sans-serif";
  return (f.bold ? "bold " : "") + f.size / TWIPS_PER_PIXEL + "px " + family;
}

function makeControl(design, control, index) {
  let made;
  switch (control.kind) {
    case "Frame":
      made = element("fieldset", {}, [element("legend")]);
      break;
    case "Button":
      made = element("button", { type: "button" });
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
      break;
    case "Chooser":
      made = element("select"); // its items are shown with the rest of what changes
      break;
    case "ResultField":
      made = element("input", { type: "text", readOnly: true, tabIndex: -1, className: "result" });
      break;
  }
  made.id = control.name;
  made.dataset.kind = control.kind;
  if (control.role !== "Plain") made.dataset.role = control.role;
  // The design's place, size and font, which the desktop layout uses (style.css).
  made.style.setProperty("--font", cssFont(control.font));
  made.style.setProperty("--width", pixels(control.width) + "px");
  made.style.setProperty("--height", pixels(control.height) + "px");
  describe(made, control);
  return made;
}

// The window's elements: `elements` by the design's index, in `client`, in
// `windowBox` with its title and the live region that says the results.
function makeWindow(design, digest) {
  const client = element("div", { className: "client" });
  client.id = design.name;
  client.dataset.design = digest;
  client.style.setProperty("--font", cssFont(design.font));
  client.style.setProperty("--width", pixels(design.clientWidth) + "px");
  client.style.setProperty("--height", pixels(design.clientHeight) + "px");
  const elements = [];
  design.controls.forEach((control, index) => {
    elements[index] = makeControl(design, control, index);
    (control.frame >= 0 ? elements[control.frame] : client).append(elements[index]);
  });
  linkCaptions(design, elements);
  markLayoutRoles(design, elements);
  const title = element("h1", { className: "title" }, [
    element("img", { src: "orvandel.svg", alt: "" }),
    element("span", { textContent: design.caption }),
  ]);
  const region = element("div", { className: "announcement" });
  region.setAttribute("aria-live", "polite");
  region.setAttribute("aria-atomic", "true");
  const windowBox = element("div", { className: "window" }, [title, client, region]);
  return { scaler: element("div", { className: "scaler" }, [windowBox]), windowBox, client, region, elements };
}

// The same parts of a window already in `app`, made from the design whose
// digest is `digest`; null when `app` holds none or another design's.
function findWindow(app, design, digest) {
  const client = app.querySelector(".client");
  if (!client || client.dataset.design !== digest) return null;
  const elements = design.controls.map((control) => client.querySelector("#" + CSS.escape(control.name)));
  if (elements.some((found) => !found)) return null;
  const windowBox = client.closest(".window");
  return { scaler: windowBox.parentElement, windowBox, client, region: windowBox.querySelector(".announcement"), elements };
}
