/*
 * Runs a language server over standard input and output. Server::run reads messages framed by
 * Content-Length, parses them as JSON-RPC, and passes them to handle. handle requires initialize
 * first, lets exit end the loop, and routes everything else through dispatch. Opening or changing
 * a document re-tokenizes it, collects its def and let definitions, builds a LineIndex for
 * converting between byte offsets and protocol positions, and publishes the checker's findings.
 * Hover, completion, definition, symbol and signature-help requests read only that cached
 * Document, together with the built-in table and the guide entries.
 */
#include "driver/language_server.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <map>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "checker/check.h"
#include "driver/guide_entries.h"
#include "interpreter/builtin_interface.h"
#include "lexer/lexer.h"

namespace quillo {

namespace {

using json = nlohmann::json;

// The largest message read. A document of 50 MB fits; anything larger is
// read past and answered with an error, so that a runaway client cannot
// make the server hold what it sends.
constexpr std::size_t kMaxMessage = std::size_t{64} << 20;
// The longest header block: the protocol's headers are two short lines.
constexpr std::size_t kMaxHeader = 8192;

// JSON-RPC's error codes.
constexpr int kParseError = -32700;
// Used for a message that is too large, an object lacking a method, or a message that is not an
// object.
constexpr int kInvalidRequest = -32600;
constexpr int kMethodNotFound = -32601;
constexpr int kInvalidParams = -32602;
// Answers any request other than initialize that arrives before it.
constexpr int kServerNotInitialized = -32002;

// Standard input, read through a buffer.
class Input {
  public:
    // One byte, or -1 at the end of the input.
    int get() {
        // The buffer is refilled only once every byte it held has been handed out.
        if (pos_ == end_ && !fill()) return -1;
        return static_cast<unsigned char>(buffer_[pos_++]);
    }
    // Up to `count` bytes appended to `out` (or dropped, with out null);
    // false at the end of the input.
    bool take(std::size_t count, std::string* out) {
        while (count > 0) {
            if (pos_ == end_ && !fill()) return false;
            // Takes what the buffer holds, at most `count`, so a large body is copied in chunks no
            // bigger than the buffer.
            const std::size_t n = std::min(count, end_ - pos_);
            // A null `out` lets an oversized body be skipped without keeping it.
            if (out != nullptr) out->append(buffer_ + pos_, n);
            pos_ += n;
            count -= n;
        }
        return true;
    }

  private:
    bool fill() {
        for (;;) {
            const ssize_t n = ::read(0, buffer_, sizeof buffer_);
            if (n > 0) {
                pos_ = 0;
                end_ = static_cast<std::size_t>(n);
                return true;
            }
            // A read interrupted by a signal is retried. End of input or any other error ends the
            // input for good.
            if (n < 0 && errno == EINTR) continue;
            return false;
        }
    }
    char buffer_[65536];
    std::size_t pos_ = 0, end_ = 0;
};

// Writes a message to standard output; false when the client is gone.
bool send(const json& message) {
    // The dump is compact. Invalid UTF-8 inside strings is replaced instead of throwing, so a
    // document with bad bytes still yields a message.
    const std::string body = message.dump(-1, ' ', false, json::error_handler_t::replace);
    // The only header is the body's length in bytes; for example, a 42-byte body is preceded by
    // `Content-Length: 42` and a blank line.
    const std::string whole = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    std::size_t done = 0;
    while (done < whole.size()) {
        const ssize_t n = ::write(1, whole.data() + done, whole.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // write may take only part of the data, hence the loop. Zero, or an error other than
        // EINTR, means the client is gone; SIGPIPE is ignored, so this returns false instead of
        // ending the process.
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Positions: the protocol counts lines from 0 and characters in UTF-16
// code units; the checker and the lexer give byte offsets.
class LineIndex {
  public:
    // `starts_` holds the byte offset of each line's first byte; for example, `a\nbc` gives {0,
    // 2}.
    explicit LineIndex(std::string_view text) : text_(text) {
        starts_.push_back(0);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') starts_.push_back(i + 1);
        }
    }
    json position(std::size_t offset) const {
        // Offsets past the end are clamped to the end of the text.
        offset = std::min(offset, text_.size());
        const auto line =
            std::upper_bound(starts_.begin(), starts_.end(), offset) - starts_.begin() - 1;
        std::size_t units = 0;
        for (std::size_t i = starts_[line]; i < offset;) {
            std::size_t len = 1;
            const char32_t c = decode_at(i, len);
            // A character outside the basic plane takes a UTF-16 surrogate pair, hence two units.
            units += c >= 0x10000 ? 2 : 1;
            i += len;
        }
        return {{"line", line}, {"character", units}};
    }
    // The byte offset of a protocol position (clamped to its line).
    std::size_t offset(std::size_t line, std::size_t character) const {
        // A line past the last one maps to the end of the text.
        if (line >= starts_.size()) return text_.size();
        // The end stops before the line feed, so a character count longer than the line stops at
        // its end instead of running into the next line.
        const std::size_t end = line + 1 < starts_.size() ? starts_[line + 1] - 1 : text_.size();
        std::size_t i = starts_[line];
        // Steps over whole characters until the UTF-16 count reaches the requested one. A position
        // inside a surrogate pair therefore lands after the pair.
        for (std::size_t units = 0; i < end && units < character;) {
            std::size_t len = 1;
            units += decode_at(i, len) >= 0x10000 ? 2 : 1;
            i += len;
        }
        // A multi-byte lead byte just before the line feed can step past `end`; the min brings the
        // result back.
        return std::min(i, end);
    }

  private:
    // The character at byte i and its length (a byte that begins no valid
    // UTF-8 sequence is one character of its own).
    char32_t decode_at(std::size_t i, std::size_t& len) const {
        const auto lead = static_cast<unsigned char>(text_[i]);
        // The lead byte alone fixes the length: below 0x80 one byte, from 0xC0 two, from 0xE0
        // three, and from 0xF0 four. A continuation byte counts as one. Following bytes are not
        // examined.
        len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // A sequence cut off by the end of the text counts as a single byte.
        if (i + len > text_.size()) len = 1;
        if (len == 1) return lead;
        // Callers only compare the result with 0x10000, so a value in the right range is returned
        // instead of the decoded code point.
        return len == 4 ? 0x10000 : 0x80;
    }
    std::string_view text_;
    std::vector<std::size_t> starts_;
};

// A name the program defines: a function (with its parameters) or a
// variable made by `let`, where its name stands.
struct Definition {
    std::string name;
    // The byte offset of the name token, not of `def` or `let`.
    std::uint32_t offset;
    // True for `def`, false for `let`.
    bool function;
    // Empty for variables, and for a `def` whose name is not followed by `(`.
    std::vector<std::string> params;
};

// An open document, with what requests read of it, made once per change.
// (Documents stay where the map puts them, so `lines` may view `text`.)
struct Document {
    std::string text;
    TokenList tokens;
    std::vector<Definition> definitions;
    // Optional because LineIndex has no default constructor. It is built after `text` is set,
    // since it views that string.
    std::optional<LineIndex> lines;
};

// Every `def NAME(params)` and `let NAME` of the tokens, in order.
std::vector<Definition> definitions_of(const TokenList& tokens) {
    std::vector<Definition> out;
    // Stops one short of the end, so `tokens[i + 1]` is always in range.
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        const TokenKind k = tokens[i].kind;
        if ((k != TokenKind::Def && k != TokenKind::Let) ||
            tokens[i + 1].kind != TokenKind::Identifier)
            continue;
        Definition d{tokens[i + 1].text(), tokens[i + 1].offset, k == TokenKind::Def, {}};
        // Reads identifiers separated by commas. The walk stops at `)`, at any non-identifier, or
        // after an identifier not followed by a comma. For example, `def f(a, b)` gives a and b,
        // while `def f(a b)` gives only a.
        if (d.function && i + 2 < tokens.size() && tokens[i + 2].kind == TokenKind::LeftParen) {
            for (std::size_t j = i + 3;
                 j < tokens.size() && tokens[j].kind != TokenKind::RightParen &&
                 tokens[j].kind == TokenKind::Identifier;
                 j += 2) {
                d.params.push_back(tokens[j].text());
                if (j + 1 >= tokens.size() || tokens[j + 1].kind != TokenKind::Comma) break;
            }
        }
        out.push_back(std::move(d));
    }
    return out;
}

// The identifier token at a byte offset (or just before it), or nullptr.
const Token* word_at(const Document& doc, std::size_t offset) {
    // Tokens are in source order, so the scan ends at the first one that starts after the offset.
    for (const Token& token : doc.tokens) {
        if (token.offset > offset) break;
        if (token.kind != TokenKind::Identifier) continue;
        // The end is inclusive, so a cursor just after a name still finds it. A name at offset 4
        // of length 3 matches offsets 4 through 7.
        if (offset <= token.offset + token.text().size()) return &token;
    }
    return nullptr;
}

std::string signature_text(const Definition& d) {
    // Joins the parameters as `name(a, b)`; a function without parameters gives `name()`.
    std::string out = d.name + "(";
    for (std::size_t i = 0; i < d.params.size(); ++i)
        out += (i == 0 ? "" : ", ") + d.params[i];
    return out + ")";
}

const Definition* definition_named(const Document& doc, std::string_view name) {
    // A `def` of the name wins over any `let`; without one, the first `let` in source order is
    // returned.
    const Definition* found = nullptr;
    for (const Definition& d : doc.definitions) {
        if (d.name != name) continue;
        if (d.function) return &d;
        if (found == nullptr) found = &d;
    }
    return found;
}

// Holds the open documents by uri, plus the session's state: whether initialize and shutdown have
// come, whether a write has failed, and the exit status.
class Server {
  public:
    int run() {
        for (;;) {
            std::string body;
            const Read read = read_message(body);
            // At the end of input the status is 0 only if shutdown came first.
            if (read == Read::End) return shut_down_ ? 0 : 1;
            if (read == Read::TooLarge) {
                // The body was skipped unread, so its id is unknown and the error carries a null
                // id.
                reply_error(nullptr, kInvalidRequest, "the message is larger than 64 MiB");
                continue;
            }
            json message;
            try {
                // With exceptions off, malformed JSON parses to a discarded value. Only running
                // out of memory still throws, and it is treated the same way.
                message = json::parse(body, nullptr, false);
            } catch (const std::bad_alloc&) {
                message = json::value_t::discarded;
            }
            if (message.is_discarded()) {
                reply_error(nullptr, kParseError, "the message is not JSON");
                continue;
            }
            // exit stops the loop with its own status; a failed write also stops it, with status
            // 1.
            if (!handle(message)) return exit_status_;
            if (client_gone_) return 1;
        }
    }

  private:
    // `End` covers standard input ending or failing anywhere, even in the middle of a body.
    enum class Read { Message, TooLarge, End };

    // One message's body. Header lines that are not `Name: value` are
    // skipped; a header block without a Content-Length is passed over.
    Read read_message(std::string& body) {
        std::size_t length = 0;
        bool has_length = false;
        std::string line;
        std::size_t header_bytes = 0;
        for (;;) {
            const int c = in_.get();
            if (c < 0) return Read::End;
            // Every header byte is counted so the line buffer stays bounded. After kMaxHeader
            // bytes without a finished header block, everything collected is dropped and reading
            // goes on as if a new block began.
            if (++header_bytes > kMaxHeader) {
                // Not the protocol: start again at the next line.
                header_bytes = 0;
                line.clear();
                has_length = false;
                continue;
            }
            if (c != '\n') {
                // Carriage returns are dropped wherever they occur, so both CRLF and a bare LF end
                // a line.
                if (c != '\r') line += static_cast<char>(c);
                continue;
            }
            // A blank line ends the headers only once a valid Content-Length has been seen;
            // otherwise the block is discarded and counting restarts.
            if (line.empty()) {
                if (has_length) break;
                header_bytes = 0;
                continue;
            }
            constexpr std::string_view kLength = "content-length:";
            // The header name is compared case-insensitively by lowercasing only as many leading
            // characters as `content-length:` has.
            std::string lower = line.substr(0, kLength.size());
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
            if (lower == kLength) {
                std::size_t value = 0;
                bool digits = false;
                for (std::size_t i = kLength.size(); i < line.size(); ++i) {
                    // Spaces anywhere in the value are skipped.
                    if (line[i] == ' ') continue;
                    // Any other character, or a value that the next digit could overflow, makes
                    // the header invalid. For example, `Content-Length: 12a` leaves has_length
                    // false.
                    if (line[i] < '0' || line[i] > '9' || value > (SIZE_MAX - 9) / 10) {
                        digits = false;
                        break;
                    }
                    value = value * 10 + static_cast<std::size_t>(line[i] - '0');
                    digits = true;
                }
                has_length = digits;
                // A later Content-Length line replaces an earlier one.
                length = value;
            }
            line.clear();
        }
        // An oversized body is still read and thrown away, so that the next message is read from
        // its start.
        if (length > kMaxMessage) return in_.take(length, nullptr) ? Read::TooLarge : Read::End;
        body.reserve(length);
        return in_.take(length, &body) ? Read::Message : Read::End;
    }

    void reply(const json& id, json result) {
        // A failed write is only recorded here; run checks client_gone_ after each message.
        if (!send({{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}}))
            client_gone_ = true;
    }
    void reply_error(const json& id, int code, const std::string& text) {
        if (!send({{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", text}}}}))
            client_gone_ = true;
    }

    // False when the server is to stop (after `exit`).
    bool handle(const json& message) {
        if (!message.is_object() || !message.contains("method") || !message["method"].is_string()) {
            // A response from the client, or nothing: only a request with an
            // id deserves an answer.
            if (message.is_object() && message.contains("id") && !message.contains("result") &&
                !message.contains("error"))
                reply_error(message["id"], kInvalidRequest, "a request needs a method");
            // A non-object such as an array or a number is answered with a null id. An object
            // without a method but with an id, and with neither result nor error, was answered
            // above; any other such object is ignored.
            if (!message.is_object()) reply_error(nullptr, kInvalidRequest, "not a request");
            return true;
        }
        const std::string method = message["method"];
        // A message with an id, even a null one, is a request and gets an answer; without an id it
        // is a notification.
        const bool request = message.contains("id");
        const json id = request ? message["id"] : json();
        // Missing params become an empty object. The handlers' at() calls then throw json
        // exceptions, which are caught below.
        const json params = message.value("params", json::object());
        // exit is honoured even before initialize; its status is 0 only after shutdown.
        if (method == "exit") {
            exit_status_ = shut_down_ ? 0 : 1;
            return false;
        }
        // Notifications that arrive before initialize are dropped silently.
        if (!initialized_ && method != "initialize") {
            if (request) reply_error(id, kServerNotInitialized, "initialize comes first");
            return true;
        }
        try {
            dispatch(method, request, id, params);
        } catch (const json::exception& e) {
            if (request) reply_error(id, kInvalidParams, e.what());
        } catch (const std::bad_alloc&) {
            if (request) reply_error(id, kInvalidRequest, "out of memory");
        }
        return true;
    }

    void dispatch(const std::string& method, bool request, const json& id, const json& params) {
        if (method == "initialize") {
            // A second initialize is answered again, without error.
            initialized_ = true;
            return reply(id, {{"capabilities",
                               {{"textDocumentSync", 1},
                                {"hoverProvider", true},
                                {"completionProvider", json::object()},
                                {"definitionProvider", true},
                                {"documentSymbolProvider", true},
                                {"signatureHelpProvider", {{"triggerCharacters", {"(", ","}}}}}},
                              {"serverInfo", {{"name", "quillo"}}}});
        }
        if (method == "shutdown") {
            shut_down_ = true;
            return reply(id, nullptr);
        }
        if (method == "textDocument/didOpen") {
            const json& doc = params.at("textDocument");
            return update(doc.at("uri").get<std::string>(), doc.at("text").get<std::string>());
        }
        if (method == "textDocument/didChange") {
            const json& changes = params.at("contentChanges");
            // With whole-text sync the last change holds the complete document; an empty list
            // changes nothing.
            if (changes.empty()) return;
            return update(params.at("textDocument").at("uri").get<std::string>(),
                          changes.back().at("text").get<std::string>());
        }
        if (method == "textDocument/didClose") {
            const std::string uri = params.at("textDocument").at("uri").get<std::string>();
            // Publishing an empty list clears the closed document's warnings in the client.
            documents_.erase(uri);
            return publish(uri, json::array());
        }
        if (!request) return; // other notifications need nothing
        if (method == "textDocument/hover") return reply(id, hover(params));
        if (method == "textDocument/completion") return reply(id, completion(params));
        if (method == "textDocument/definition") return reply(id, definition(params));
        if (method == "textDocument/documentSymbol") return reply(id, symbols(params));
        if (method == "textDocument/signatureHelp") return reply(id, signature_help(params));
        reply_error(id, kMethodNotFound, "unknown method " + method);
    }

    // A new text for a document: its findings are published at once.
    void update(const std::string& uri, std::string text) {
        // Each field is recomputed from the new text. `lines` is rebuilt last because it views
        // `doc.text`, whose buffer the assignment may have replaced.
        Document& doc = documents_[uri];
        doc.text = std::move(text);
        doc.tokens = tokenize(doc.text);
        doc.definitions = definitions_of(doc.tokens);
        doc.lines.emplace(doc.text);
        const LineIndex& lines = *doc.lines;
        json diagnostics = json::array();
        // Each finding becomes a zero-width range at its offset, with severity 2, a warning.
        for (const Diagnostic& d : check_program(doc.text)) {
            const json at = lines.position(d.offset);
            diagnostics.push_back({{"range", {{"start", at}, {"end", at}}},
                                   {"severity", 2},
                                   {"source", "quillo"},
                                   {"message", d.message}});
        }
        publish(uri, std::move(diagnostics));
    }
    void publish(const std::string& uri, json diagnostics) {
        if (!send({{"jsonrpc", "2.0"},
                   {"method", "textDocument/publishDiagnostics"},
                   {"params", {{"uri", uri}, {"diagnostics", std::move(diagnostics)}}}}))
            client_gone_ = true;
    }

    // The document and byte offset a request's position names.
    const Document* locate(const json& params, std::size_t& offset) const {
        // A document that was never opened, or has been closed, gives null, and the handlers
        // answer with null or without document names.
        const auto found = documents_.find(params.at("textDocument").at("uri").get<std::string>());
        if (found == documents_.end()) return nullptr;
        const json& at = params.at("position");
        // `lines` is always set here, because documents are only stored by update.
        offset = found->second.lines->offset(at.at("line").get<std::size_t>(),
                                             at.at("character").get<std::size_t>());
        return &found->second;
    }

    json hover(const json& params) const {
        std::size_t offset = 0;
        const Document* doc = locate(params, offset);
        const Token* word = doc != nullptr ? word_at(*doc, offset) : nullptr;
        if (word == nullptr) return nullptr;
        std::string text;
        const Definition* d = definition_named(*doc, word->text());
        const BuiltinEntry* builtin = builtin_named(word->text());
        // A document's def wins over a built-in only when the built-in is marked extended.
        // Otherwise the guide's row for the built-in is shown, then a `let` of the name, and
        // failing those there is no hover.
        if (d != nullptr && d->function && (builtin == nullptr || builtin->extended)) {
            text = "```quillo\ndef " + signature_text(*d) + "\n```";
        } else if (const GuideEntry* entry =
                       builtin != nullptr ? guide_entry(word->text()) : nullptr) {
            // The first form goes in a code block, followed by every form of the row and what it
            // gives.
            text = "```quillo\n" + entry->call + "\n```\n" + entry->forms + ": " + entry->result;
        } else if (d != nullptr) {
            text = "```quillo\nlet " + d->name + "\n```";
        } else {
            return nullptr;
        }
        return {{"contents", {{"kind", "markdown"}, {"value", text}}}};
    }

    json completion(const json& params) const {
        json items = json::array();
        std::set<std::string> seen;
        const auto add = [&](const std::string& label, int kind, const std::string& detail) {
            // The first label added wins. Keywords come before built-ins, built-ins before the
            // document's definitions, and those before other identifiers, and no label appears
            // twice.
            if (seen.insert(label).second)
                items.push_back({{"label", label}, {"kind", kind}, {"detail", detail}});
        };
        for (std::string_view keyword : keyword_texts())
            add(std::string(keyword), 14, "keyword");
        for_each_builtin([&](const BuiltinEntry& entry) {
            const GuideEntry* guide = guide_entry(entry.name);
            // Kind 3 is the protocol's function kind; the detail is the guide's first form when
            // there is one.
            add(std::string(entry.name), 3, guide != nullptr ? guide->call : "built-in");
        });
        std::size_t offset = 0;
        if (const Document* doc = locate(params, offset)) {
            for (const Definition& d : doc->definitions)
                add(d.name, d.function ? 3 : 6, d.function ? signature_text(d) : "variable");
            for (const Token& token : doc->tokens) {
                // Every other identifier in the document is offered as a plain name, including
                // names bound nowhere.
                if (token.kind == TokenKind::Identifier) add(token.text(), 6, "name");
            }
        }
        return items;
    }

    json definition(const json& params) const {
        std::size_t offset = 0;
        const Document* doc = locate(params, offset);
        const Token* word = doc != nullptr ? word_at(*doc, offset) : nullptr;
        const Definition* d = word != nullptr ? definition_named(*doc, word->text()) : nullptr;
        // Goes to the def of the name if there is one, else to its first let; a name with neither
        // gives null.
        if (d == nullptr) return nullptr;
        const LineIndex& lines = *doc->lines;
        return {{"uri", params.at("textDocument").at("uri")},
                {"range",
                 {{"start", lines.position(d->offset)},
                  {"end", lines.position(d->offset + d->name.size())}}}};
    }

    json symbols(const json& params) const {
        const auto found = documents_.find(params.at("textDocument").at("uri").get<std::string>());
        json out = json::array();
        if (found == documents_.end()) return out;
        const LineIndex& lines = *found->second.lines;
        for (const Definition& d : found->second.definitions) {
            // The range and the selection range both cover just the name.
            const json range = {{"start", lines.position(d.offset)},
                                {"end", lines.position(d.offset + d.name.size())}};
            out.push_back({{"name", d.name},
                           {"detail", d.function ? signature_text(d) : ""},
                           {"kind", d.function ? 12 : 13},
                           {"range", range},
                           {"selectionRange", range}});
        }
        return out;
    }

    // The call whose arguments the position is in: the innermost `(` not
    // closed before it that follows a name, and how many commas of that
    // call come before the position.
    json signature_help(const json& params) const {
        std::size_t offset = 0;
        const Document* doc = locate(params, offset);
        if (doc == nullptr) return nullptr;
        std::vector<std::pair<std::size_t, std::size_t>> open; // token index, commas
        // Only tokens that start before the cursor count. Each opening bracket of any kind pushes
        // a frame and each closing one pops it, so commas inside a nested list or block are not
        // counted. For example, `f(a, [b, c],` leaves f's frame with 2 commas.
        for (std::size_t i = 0; i < doc->tokens.size() && doc->tokens[i].offset < offset; ++i) {
            const TokenKind k = doc->tokens[i].kind;
            if (k == TokenKind::LeftParen || k == TokenKind::LeftBracket ||
                k == TokenKind::LeftBrace)
                open.emplace_back(i, 0);
            else if ((k == TokenKind::RightParen || k == TokenKind::RightBracket ||
                      k == TokenKind::RightBrace) &&
                     !open.empty())
                open.pop_back();
            else if (k == TokenKind::Comma && !open.empty())
                ++open.back().second;
        }
        // The innermost open bracket must be `(` with a name just before it; otherwise there is no
        // help.
        if (open.empty() || doc->tokens[open.back().first].kind != TokenKind::LeftParen ||
            open.back().first == 0)
            return nullptr;
        const Token& callee = doc->tokens[open.back().first - 1];
        if (callee.kind != TokenKind::Identifier) return nullptr;
        std::string label;
        std::vector<std::string> names;
        std::string documentation;
        const BuiltinEntry* builtin = builtin_named(callee.text());
        const Definition* d = definition_named(*doc, callee.text());
        // A built-in is described from the guide unless it is extended and the document defines a
        // function of that name. A built-in missing from the guide gets no help.
        if (builtin != nullptr && !(builtin->extended && d != nullptr && d->function)) {
            const GuideEntry* entry = guide_entry(callee.text());
            if (entry == nullptr) return nullptr;
            label = entry->call;
            names = entry->params;
            documentation = entry->result;
        } else if (d != nullptr && d->function) {
            label = signature_text(*d);
            names = d->params;
        } else {
            return nullptr;
        }
        json parameters = json::array();
        for (const std::string& name : names)
            parameters.push_back({{"label", name}});
        return {
            {"signatures",
             {{{"label", label}, {"documentation", documentation}, {"parameters", parameters}}}},
            {"activeSignature", 0},
            {"activeParameter", open.back().second}};
    }

    Input in_;
    std::map<std::string, Document> documents_;
    // Until initialize sets this, only initialize and exit are acted on.
    bool initialized_ = false;
    bool shut_down_ = false;
    bool client_gone_ = false;
    // Changed only by exit: 0 when shutdown came first.
    int exit_status_ = 1;
};

} // namespace

int run_language_server() {
    // A client that goes away makes writes fail, not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    // Being static keeps the 64 KiB input buffer off the stack.
    static Server server; // (large: its input buffer)
    return server.run();
}

} // namespace quillo
