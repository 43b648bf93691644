// The separator the browser's language writes decimals with, "." when it
// cannot be told; the model applies the desktop rule to it. The language is
// looked up in what CLDR says (decimal_comma_table.js) rather than asked of
// Intl: the browser sets its number formatting up on first use, which cost
// the page's start tens of milliseconds. A tag the table does not know is
// asked of Intl.
function localeSeparator(tag = navigator.language) {
  const known = tableSeparator(tag);
  return known !== null ? known : intlSeparator(tag);
}

// Whether the table's space-separated `list` names `name`.
const tableLists = (list, name) => (" " + DECIMAL_COMMA_TABLE[list] + " ").includes(" " + name + " ");

// "," or "." for a language[-Script][-REGION] tag the table knows, else null.
function tableSeparator(tag) {
  const match = /^([a-z]{2,3})(?:-([a-z]{4}))?(?:-([a-z]{2}|[0-9]{3}))?$/i.exec(String(tag));
  if (!match) return null;
  const [, language, script, region] = match;
  const name = language.toLowerCase() + (script ? "-" + script[0].toUpperCase() + script.slice(1).toLowerCase() : "");
  const comma = tableLists("comma", name);
  if (!comma && !tableLists("point", name)) return null;
  const flipped = !!region && tableLists("flipped", name + "-" + region.toUpperCase());
  return comma !== flipped ? "," : ".";
}

function intlSeparator(tag) {
  try {
    const part = new Intl.NumberFormat(tag).formatToParts(1.5).find((p) => p.type === "decimal");
    return part ? part.value : ".";
  } catch (error) {
    return ".";
  }
}
