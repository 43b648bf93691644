// Writes the start-up window's markup into the site's index.html at build
// time: the model built for node starts a run, the page's own view (the
// binding's scripts, unchanged) builds the window in a small document
// (dom_shim.js), and its HTML replaces the marker in index.html. The page
// then shows the window before any script runs, and the view takes it over.
//   node prerender.js MODULE.js INDEX.html SCRIPT.js...
"use strict";

const fs = require("fs");
const path = require("path");
const vm = require("vm");
const { createDocument } = require("./dom_shim.js");

const MARKER = "<!-- the start-up window, written here by the build -->";

async function main() {
  const [moduleFile, indexFile, ...scripts] = process.argv.slice(2);
  const document = createDocument();
  const app = document.createElement("main");
  document.body.append(app);

  const page = vm.createContext({
    document,
    console,
    CSS: { escape: (text) => text },
    requestAnimationFrame: () => 0, // fitting numbers needs a layout: the browser does it
    setTimeout,
    clearTimeout,
    addEventListener() {},
  });
  page.window = page;
  for (const script of scripts) vm.runInContext(fs.readFileSync(script, "utf8"), page, { filename: script });

  // Handed the wasm's bytes: the runtime would fetch() a file path under a node that has fetch.
  const wasmBinary = fs.readFileSync(moduleFile.replace(/\.js$/, ".wasm"));
  const module = await require(path.resolve(moduleFile))({ wasmBinary });
  const view = vm.runInContext("(app, module) => createWindowView(app, bindModel(module))", page)(app, module);
  module.orvandelView = view;
  module.cwrap("orvandel_start", null, ["string"])(".");
  view.build();
  if (document.activeElement) document.activeElement.setAttribute("data-start-focus", "");

  const index = fs.readFileSync(indexFile, "utf8");
  if (!index.includes(MARKER)) throw new Error(indexFile + " has no marker for the window: " + MARKER);
  const markup = app.children.map((child) => child.html()).join("");
  fs.writeFileSync(indexFile, index.replace(MARKER, markup));
}

main().catch((error) => {
  console.error("prerender: " + (error && error.stack ? error.stack : error));
  process.exit(1);
});
