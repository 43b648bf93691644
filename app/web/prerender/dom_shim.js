// Just enough of a document for the page's view to build a window under node
// at build time, and to write what it built as HTML: elements with
// attributes, children, text, styles and the properties the view sets.
"use strict";

const VOID = new Set(["input", "img", "br", "meta", "link"]);
const escapeText = (text) => String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
const escapeAttribute = (text) => escapeText(text).replace(/"/g, "&quot;");
const kebab = (name) => name.replace(/[A-Z]/g, (c) => "-" + c.toLowerCase());

class Text {
  constructor(text) {
    this.data = String(text);
    this.parentNode = null;
  }
  get textContent() {
    return this.data;
  }
  html() {
    return escapeText(this.data);
  }
}

// An element's inline style: named properties and custom ones, in the order first set.
function makeStyle() {
  const values = new Map();
  const api = {
    setProperty: (name, value) => (value === "" ? values.delete(name) : values.set(name, String(value))),
    removeProperty: (name) => values.delete(name),
    getPropertyValue: (name) => values.get(name) || "",
    get cssText() {
      return [...values].map(([name, value]) => name + ": " + value + ";").join(" ");
    },
  };
  return new Proxy(api, {
    get: (target, name) => (name in target ? target[name] : values.get(kebab(String(name))) || ""),
    set: (target, name, value) => {
      target.setProperty(kebab(String(name)), value);
      return true;
    },
  });
}

class Element {
  constructor(document, tag) {
    this.ownerDocument = document;
    this.tagName = tag.toUpperCase();
    this.attributes = new Map();
    this.childNodes = [];
    this.parentNode = null;
    this.style = makeStyle();
    const element = this;
    this.dataset = new Proxy({}, {
      get: (_, name) => element.getAttribute("data-" + kebab(String(name))) ?? undefined,
      set: (_, name, value) => (element.setAttribute("data-" + kebab(String(name)), value), true),
      deleteProperty: (_, name) => (element.removeAttribute("data-" + kebab(String(name))), true),
    });
    this.classList = {
      add: (name) => this.classList.contains(name) || (this.className = (this.className + " " + name).trim()),
      remove: (name) => (this.className = this.className.split(" ").filter((c) => c && c !== name).join(" ")),
      contains: (name) => this.className.split(" ").includes(name),
    };
  }
  setAttribute(name, value) {
    this.attributes.set(name, String(value));
  }
  getAttribute(name) {
    return this.attributes.has(name) ? this.attributes.get(name) : null;
  }
  hasAttribute(name) {
    return this.attributes.has(name);
  }
  removeAttribute(name) {
    this.attributes.delete(name);
  }
  append(...nodes) {
    for (const node of nodes) {
      const child = typeof node === "string" ? new Text(node) : node;
      if (child.parentNode) child.parentNode.childNodes.splice(child.parentNode.childNodes.indexOf(child), 1);
      child.parentNode = this;
      this.childNodes.push(child);
    }
  }
  replaceChildren(...nodes) {
    for (const child of this.childNodes) child.parentNode = null;
    this.childNodes = [];
    this.append(...nodes);
  }
  get children() {
    return this.childNodes.filter((node) => node instanceof Element);
  }
  get firstChild() {
    return this.childNodes[0] || null;
  }
  get parentElement() {
    return this.parentNode instanceof Element ? this.parentNode : null;
  }
  get isConnected() {
    let node = this;
    while (node.parentNode) node = node.parentNode;
    return node === this.ownerDocument.documentElement;
  }
  get textContent() {
    return this.childNodes.map((node) => node.textContent).join("");
  }
  set textContent(text) {
    this.replaceChildren(...(text === "" ? [] : [new Text(text)]));
  }
  get selectedIndex() {
    return this.children.findIndex((option) => option.hasAttribute("selected"));
  }
  set selectedIndex(index) {
    this.children.forEach((option, i) => (i === index ? option.setAttribute("selected", "") : option.removeAttribute("selected")));
  }
  // Only the simple selectors the view asks for: a tag, a .class or an #id.
  querySelectorAll(selector) {
    const test = selector.startsWith(".") ? (e) => e.classList.contains(selector.slice(1))
      : selector.startsWith("#") ? (e) => e.id === selector.slice(1)
        : (e) => e.tagName === selector.toUpperCase();
    const found = [];
    const walk = (element) => element.children.forEach((child) => {
      if (test(child)) found.push(child);
      walk(child);
    });
    walk(this);
    return found;
  }
  querySelector(selector) {
    return this.querySelectorAll(selector)[0] || null;
  }
  addEventListener() {}
  focus() {
    this.ownerDocument.activeElement = this;
  }
  select() {}
  setSelectionRange() {}
  getClientRects() {
    return []; // nothing is laid out here: what needs a layout waits for the browser
  }
  get offsetWidth() {
    return 0;
  }
  get offsetHeight() {
    return 0;
  }
  html() {
    const tag = this.tagName.toLowerCase();
    const style = this.style.cssText;
    const attributes = new Map(this.attributes);
    if (style) attributes.set("style", style);
    const open = "<" + tag + [...attributes].map(([name, value]) =>
      " " + name + (value === "" ? "" : '="' + escapeAttribute(value) + '"')).join("") + ">";
    return VOID.has(tag) ? open : open + this.childNodes.map((node) => node.html()).join("") + "</" + tag + ">";
  }
}

// Properties that show as attributes in the markup: [property, attribute, kind].
const REFLECTED = [
  ["id", "id"], ["className", "class"], ["type", "type"], ["inputMode", "inputmode"],
  ["autocomplete", "autocomplete"], ["src", "src"], ["alt", "alt"], ["title", "title"], ["htmlFor", "for"],
  ["value", "value"], ["readOnly", "readonly", "flag"], ["hidden", "hidden", "flag"], ["tabIndex", "tabindex"],
  ["spellcheck", "spellcheck", "truth"],
];
for (const [property, attribute, kind] of REFLECTED) {
  Object.defineProperty(Element.prototype, property, {
    get() {
      const value = this.getAttribute(attribute);
      if (kind === "flag") return value !== null;
      if (kind === "truth") return value !== "false";
      return value === null ? "" : value;
    },
    set(value) {
      if (kind === "flag") value ? this.setAttribute(attribute, "") : this.removeAttribute(attribute);
      else this.setAttribute(attribute, kind === "truth" ? String(!!value) : value);
    },
  });
}

function createDocument() {
  const document = {
    activeElement: null,
    createElement: (tag) => new Element(document, tag),
    addEventListener() {},
    execCommand() {},
  };
  document.documentElement = new Element(document, "html");
  document.documentElement.clientWidth = 1024;
  document.body = new Element(document, "body");
  document.documentElement.append(document.body);
  return document;
}

module.exports = { createDocument };
