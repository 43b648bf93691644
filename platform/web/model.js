// The mirror of the C interface in exports.cpp: one function for each
// exported call, taking and returning what the call does.
function bindModel(module) {
  const c = (name, returns, args) => module.cwrap("orvandel_" + name, returns, args);
  return {
    start: c("start", null, ["string", "string"]),
    open: c("open", "number", ["string"]),
    design: c("design", "string", []),
    designDigest: c("design_digest", "string", []),
    text: c("text", "string", ["number"]),
    spoken: c("spoken", "string", ["number"]),
    listIndex: c("list_index", "number", ["number"]),
    items: c("items", "string", ["number"]),
    visible: c("visible", "number", ["number"]),
    left: c("left", "number", ["number"]),
    top: c("top", "number", ["number"]),
    bold: c("bold", "number", ["number"]),
    checked: c("checked", "number", ["number"]),
    focused: c("focused", "number", []),
    type: c("type", null, ["number", "string"]),
    choose: c("choose", null, ["number", "number"]),
    click: c("click", null, ["number"]),
    focus: c("focus", null, ["number"]),
    tab: c("tab", null, ["number"]),
  };
}
