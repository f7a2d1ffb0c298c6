// The TextMate grammar, tokenised by the engine VS Code uses
// (vscode-textmate with vscode-oniguruma): the scope of chosen tokens of
// sample lines. Usage: node textmate_scopes.js GRAMMAR.json
const fs = require('fs');
const path = require('path');
const tm = require('vscode-textmate');
const onig = require('vscode-oniguruma');

// [line, token text, the scope it must have (the innermost)]
const cases = [
  ['for i in 0..10 { }', '0', 'constant.numeric.quillo'],
  ['for i in 0..10 { }', '..', 'keyword.operator.range.quillo'],
  ['for i in 0..10 { }', '10', 'constant.numeric.quillo'],
  ['let x = 1.5e3', '1.5', 'constant.numeric.quillo'],
  ['let x = 1.5e3', 'e3', 'source.quillo'],
  ['def area(w, h) { }', 'def', 'keyword.control.quillo'],
  ['def area(w, h) { }', 'area', 'entity.name.function.quillo'],
  ['let a = area(2, 3)', 'area', 'entity.name.function.call.quillo'],
  ['let f = print', 'print', 'support.function.builtin.quillo'],
  ['print(len(xs))', 'len', 'support.function.builtin.quillo'],
  ['let s = "a\\n" # note', '\\n', 'constant.character.escape.quillo'],
  ['let s = "a\\n" # note', '# note', 'comment.line.number-sign.quillo'],
  ['xs.name', '.', 'keyword.operator.quillo'],
];

async function main() {
  const wasm = fs.readFileSync(path.join(path.dirname(require.resolve('vscode-oniguruma')), 'onig.wasm'));
  await onig.loadWASM(wasm.buffer);
  const registry = new tm.Registry({
    onigLib: Promise.resolve({
      createOnigScanner: (p) => new onig.OnigScanner(p),
      createOnigString: (s) => new onig.OnigString(s),
    }),
    loadGrammar: async () => tm.parseRawGrammar(fs.readFileSync(process.argv[2], 'utf8'), process.argv[2]),
  });
  const grammar = await registry.loadGrammar('source.quillo');
  let failures = 0;
  for (const [line, text, scope] of cases) {
    const { tokens } = grammar.tokenizeLine(line, tm.INITIAL);
    const token = tokens.find((t) => line.slice(t.startIndex, t.endIndex) === text);
    const got = token ? token.scopes[token.scopes.length - 1] : 'no token';
    if (got !== scope) {
      console.log(`FAIL ${JSON.stringify(line)}: ${JSON.stringify(text)} is ${got}, not ${scope}`);
      failures++;
    }
  }
  console.log(failures ? `${failures} scope(s) wrong` : 'ok');
  process.exit(failures ? 1 : 0);
}
main();
