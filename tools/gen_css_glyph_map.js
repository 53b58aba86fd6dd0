#!/usr/bin/env node
// Writes the glyph map of an icon font from the font package's own style sheet: every rule
//   .PREFIXname:before { content: "\f101"; }
// becomes the icon "name" under its code, in style-sheet order, in the layout that library fonts
// bring their maps in:
//   {"icons": {"f101": {"name": "alert"}, ...}}
// Names that share a code are listed under that code as "aliases".
//
//   node tools/gen_css_glyph_map.js STYLESHEET PREFIX > MAP.json
// e.g. node tools/gen_css_glyph_map.js node_modules/ionicons/css/ionicons.css ion- > ionicons.json
'use strict';
const fs = require('fs');

function escapeRegExp(text) { return text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'); }

function glyphMap(css, prefix) {
  const rule = new RegExp(
      `\\.${escapeRegExp(prefix)}([A-Za-z0-9_-]+):before\\s*\\{\\s*content:\\s*"\\\\([0-9A-Fa-f]{1,6})"\\s*;?\\s*\\}`, 'g');
  const icons = new Map();
  for (const [, name, code] of css.matchAll(rule)) {
    const key = code.toLowerCase();
    if (!icons.has(key)) icons.set(key, {name});
    else (icons.get(key).aliases ??= []).push(name);
  }
  return icons;
}

function main() {
  const [stylesheet, prefix] = process.argv.slice(2);
  if (!stylesheet || prefix === undefined) {
    process.stderr.write('usage: gen_css_glyph_map.js STYLESHEET PREFIX\n');
    process.exit(2);
  }
  const icons = glyphMap(fs.readFileSync(stylesheet, 'utf8'), prefix);
  if (icons.size === 0) {
    process.stderr.write(`${stylesheet}: no ".${prefix}NAME:before { content: ... }" rules\n`);
    process.exit(1);
  }
  const lines = [...icons].map(([code, icon]) => `    ${JSON.stringify(code)}: ${JSON.stringify(icon)}`);
  process.stdout.write(`{\n  "icons": {\n${lines.join(',\n')}\n  }\n}\n`);
}

main();
