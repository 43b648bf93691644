// Writes platform/web/decimal_comma_table.js: which languages write decimals
// with a comma, as CLDR says through the ICU of the node that runs this. Run
// by hand with a node built with full ICU data (a newer CLDR, a new table):
//   node scripts/write-decimal-comma-table.js > platform/web/decimal_comma_table.js
// The page looks its language up there rather than asking Intl at start.
"use strict";

const decimal = (tag) => {
  try {
    const part = new Intl.NumberFormat(tag).formatToParts(1.5).find((p) => p.type === "decimal");
    return part ? part.value : "";
  } catch (error) {
    return null; // not a tag ICU takes
  }
};

// Every language ICU has numbers for (two and three letters, and the aliases
// it resolves to a language with a script or region).
const letters = "abcdefghijklmnopqrstuvwxyz";
const codes = [];
for (const a of letters)
  for (const b of letters) {
    codes.push(a + b);
    for (const c of letters) codes.push(a + b + c);
  }
const languages = Intl.NumberFormat.supportedLocalesOf(codes).sort();

// Every region a tag can name: two letters or three digits.
const regions = [];
for (const a of letters.toUpperCase()) for (const b of letters.toUpperCase()) regions.push(a + b);
for (let n = 0; n < 1000; ++n) regions.push(String(n).padStart(3, "0"));

const comma = [];
const point = [];
const flipped = []; // language-region that writes decimals unlike its language
for (const language of languages) {
  const own = decimal(language) === ",";
  (own ? comma : point).push(language);
  for (const region of regions) {
    const d = decimal(language + "-" + region);
    if (d !== null && (d === ",") !== own) flipped.push(language + "-" + region);
  }
}

const wrap = (list) => list.join(" ").replace(/(.{1,96})(?: |$)/g, '    "$1 " +\n').replace(/ " \+\n$/, '",\n');
process.stdout.write(
  `// Which languages write decimals with a comma, from CLDR ${process.versions.cldr} (the Unicode
// Common Locale Data Repository, https://cldr.unicode.org) through ICU ${process.versions.icu}.
// Written by scripts/write-decimal-comma-table.js; run it again to update.
// comma, point: the languages (with a script where it matters) that write
// decimals with a comma and with anything else; flipped: the language-region
// pairs that write them the other way from their language.
const DECIMAL_COMMA_TABLE = {
  comma:
${wrap(comma)}  point:
${wrap(point)}  flipped:
${wrap(flipped)}};
`);
