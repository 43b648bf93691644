// The page's start-up: hands the calculator that index.html compiles as it
// arrives to its runtime (orvandel.js), shows the window through the view,
// says in words when the calculator cannot start or has ended, and registers
// the worker that keeps the site for offline use. Below the main window a
// link opens the Pipe Run window with the main window's flow and size; the
// page's address with PIPE_RUN_HASH starts the Pipe Run window alone, as the
// desktop programs' --pipe-run does.
const app = document.getElementById("app");
const PIPE_RUN = "PipeRun";
const PIPE_RUN_HASH = "#pipe-run";
const TITLE = document.title;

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
  document.documentElement.dataset.ready = "failed";
}

// The link that opens the Pipe Run window from the main window. A plain
// click opens it in the page; a click that asks for a new tab or window
// follows the address, which starts it alone there.
function pipeRunLink(open) {
  const link = element("a", { id: "open-pipe-run", href: PIPE_RUN_HASH, textContent: "Pipe Run" });
  link.addEventListener("click", (event) => {
    if (event.button !== 0 || event.ctrlKey || event.shiftKey || event.metaKey || event.altKey) return;
    event.preventDefault();
    open();
  });
  return element("p", { className: "links" }, [link]);
}

function run(module, firstSeparator) {
  const model = bindModel(module);
  const openPipeRun = () => {
    if (model.open(PIPE_RUN)) view.build();
  };
  // The main window's page has the link; another window is named in the page's title.
  const view = createWindowView(app, model, (design) => {
    document.title = design.name === PIPE_RUN ? design.caption + " – " + TITLE : TITLE;
    if (design.name === PIPE_RUN) return;
    app.append(pipeRunLink(openPipeRun));
    // Back from a Pipe Run window the address opened: the address is the main window's again.
    if (location.hash === PIPE_RUN_HASH) history.replaceState(null, "", location.pathname + location.search);
  });
  module.orvandelView = view;
  module.orvandelEnded = () => {
    view.close();
    const again = element("button", { type: "button", id: "start-again", textContent: "Start again" });
    again.addEventListener("click", () => begin(localeSeparator()));
    app.replaceChildren(message("ended", "Orvandel has ended. Nothing was stored.", [again]));
    again.focus();
    document.documentElement.dataset.ready = "ended";
  };

  function begin(separator) {
    model.start(separator, location.hash === PIPE_RUN_HASH ? PIPE_RUN : "");
    view.build();
    app.removeAttribute("aria-busy");
    document.documentElement.dataset.ready = "1";
  }

  // The address changed to the Pipe Run window's in the page that shows the main window.
  addEventListener("hashchange", () => {
    if (location.hash === PIPE_RUN_HASH && document.documentElement.dataset.ready === "1") openPipeRun();
  });

  // For tests: the model's own state, to compare the page against.
  window.orvandel = { snapshot: view.snapshot };
  begin(firstSeparator);
}

if (typeof createOrvandel !== "function") {
  fail("orvandel.js did not load");
} else {
  const started = createOrvandel({
    onAbort: (what) => fail(String(what)),
    instantiateWasm(imports, receiveInstance) {
      window.orvandelWasm
        .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receiveInstance(instance, module)))
        .catch((error) => fail(String(error)));
      return {};
    },
  });
  // Asked for while the module compiles.
  const separator = localeSeparator();
  started
    .then((module) => run(module, separator))
    .catch((error) => fail(String(error)));

  // Every file is cached by the worker, so the page works offline after its first visit.
  if ("serviceWorker" in navigator && location.protocol !== "file:")
    addEventListener("load", () => navigator.serviceWorker.register("sw.js").catch(() => {}));
}
