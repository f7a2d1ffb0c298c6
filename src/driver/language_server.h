// `quillo --lsp`: a language server on standard input and output.
//
// It speaks the language server protocol (JSON-RPC with Content-Length
// headers) to an editor: it publishes the findings of --check for each
// open document as it is opened and changed, and answers hover (a
// built-in's guide entry, a function's parameters), completion (keywords,
// built-ins, the document's names), go to definition and document symbols
// (`def` and `let`), and signature help. It never runs a program.
#pragma once

namespace quillo {

// Serves until the client sends `exit` or closes the input; the exit
// status is 0 after a `shutdown` request, 1 otherwise (as the protocol
// asks).
int run_language_server();

} // namespace quillo
