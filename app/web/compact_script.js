// Writes a script again without its comments and indentation, for the site:
// the sources keep their words for the reader, the page does not download
// them. Token by token (acorn parses it), so that nothing of the code
// changes: between two tokens goes a line break where the source had one
// (automatic semicolons depend on it), else a space where the source had any
// gap, else nothing. Strings, templates and regular expressions are tokens
// and stay as written.
//   NODE_PATH=/usr/share/nodejs node compact_script.js FILE.js
"use strict";

const fs = require("fs");
const acorn = require("acorn");

const file = process.argv[2];
const source = fs.readFileSync(file, "utf8");
const tokens = [];
acorn.parse(source, { ecmaVersion: "latest", sourceType: "script", onToken: tokens });
let out = "";
let end = 0;
for (const token of tokens) {
  const gap = source.slice(end, token.start);
  if (/[\n\r\u2028\u2029]/.test(gap)) out += "\n";
  else if (gap) out += " ";
  out += source.slice(token.start, token.end);
  end = token.end;
}
fs.writeFileSync(file, out.replace(/^\n+/, "") + "\n");
