// Starts the Quillo language server (`quillo --lsp`) for .ql files: the
// mistakes `quillo --check` finds appear as you type, with hover,
// completion, go to definition and signature help.
const vscode = require('vscode');
const { LanguageClient } = require('vscode-languageclient/node');

let client;

function activate() {
  const command = vscode.workspace.getConfiguration('quillo').get('command') || 'quillo';
  client = new LanguageClient(
    'quillo',
    'Quillo',
    { command, args: ['--lsp'] },
    { documentSelector: [{ scheme: 'file', language: 'quillo' }, { scheme: 'untitled', language: 'quillo' }] },
  );
  return client.start();
}

function deactivate() {
  return client ? client.stop() : undefined;
}

module.exports = { activate, deactivate };
