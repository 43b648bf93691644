// The separator the browser's language writes decimals with, "." when it
// cannot be told; the model applies the desktop rule to it.
function localeSeparator() {
  try {
    const part = new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((p) => p.type === "decimal");
    return part ? part.value : ".";
  } catch (error) {
    return ".";
  }
}
