// The page's start-up: hands the calculator that index.html compiles as it
// arrives to its runtime (orvandel.js), shows the window through the view,
// says in words when the calculator cannot start or has ended, and registers
// the worker that keeps the site for offline use.
const app = document.getElementById("app");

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

function run(module, firstSeparator) {
  const model = bindModel(module);
  const view = createWindowView(app, model);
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
    model.start(separator);
    view.build();
    app.removeAttribute("aria-busy");
    document.documentElement.dataset.ready = "1";
  }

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
  // Asked for while the module compiles; index.html has already paid for the first use of Intl.
  const separator = localeSeparator();
  started
    .then((module) => run(module, separator))
    .catch((error) => fail(String(error)));

  // Every file is cached by the worker, so the page works offline after its first visit.
  if ("serviceWorker" in navigator && location.protocol !== "file:")
    addEventListener("load", () => navigator.serviceWorker.register("sw.js").catch(() => {}));
}
