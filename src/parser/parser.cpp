// The parser's token window and findings, and its entry points; its state
// is in parser_state.h, its grammar in statements.cpp and expressions.cpp.
#include "parser/parser.h"

#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "parser/parser_state.h"
#include "parser/token_pipe.h"

namespace quillo {
namespace {

// Waits on the pipe until the window holds a token past pos_, or the pipe is dropped after its
// last view. If a chunk is complete and still short, the window is rebased. With count_ 100 and
// pos_ 99, base_ grows by 99 and pos_ drops to 0, so base_ + pos_ stays the same position. The
// next chunk is then requested.
void Parser::more() {
    for (;;) {
        const TokenPipe::View view = pipe_->wait(count_);
        window_ = view.tokens;
        count_ = view.count;
        if (view.last) pipe_ = nullptr;
        if (pos_ + 1 < count_ || pipe_ == nullptr) return;
        if (view.complete) {
            base_ += count_ - 1;
            pos_ -= count_ - 1;
            count_ = 0;
            pipe_->next_chunk();
        }
    }
}

// Nothing is recorded while quiet_ is raised, and a second finding at the same offset as the last
// is dropped, so one spot gets one message. Callers check findings_ for null first.
void Parser::note(std::uint32_t at, std::string message) {
    if (quiet_ > 0 || at == last_noted_) return;
    last_noted_ = at;
    findings_->list.push_back(Diagnostic{at, std::move(message)});
}

// A hint is added only when the token found is `=` and `what` mentions a condition.
void Parser::note_dropped(const char* what) {
    std::string message = std::string("expected ") + what + ", found " + spelling(current()) +
                          ": the statement was dropped";
    // `if x = 5`: a comparison written as an assignment.
    if (kind() == TokenKind::Assign &&
        std::string_view(what).find("condition") != std::string_view::npos)
        message += " (to compare, write `==`)";
    note(current().offset, std::move(message));
}

// Reported at the opening bracket, not where parsing stopped; the wording differs for end of
// input.
void Parser::note_unclosed(std::uint32_t opener, const char* bracket) {
    note(opener, kind() == TokenKind::Eof ? std::string("this `") + bracket + "` is never closed"
                                          : std::string("this `") + bracket + "` is not closed: " +
                                                spelling(current()) + " ends it");
}

void Parser::note_skipped() {
    const TokenKind k = kind();
    std::string message = spelling(current()) + " begins nothing here and was skipped";
    if (k == TokenKind::Else) message += " (an `else` follows the `}` of an `if`)";
    if (k == TokenKind::Comma) message += " (commas separate arguments and elements only)";
    note(current().offset, std::move(message));
}

// Pushes straight to the list, bypassing quiet_ and the same-offset check, so the limit is always
// reported.
void Parser::note_limit() {
    findings_->list.push_back(Diagnostic{
        current().offset,
        "the program nests deeper than " + std::string(kMaxNestingText) +
            " levels here (brackets, blocks, prefix operators or the links of a chain such "
            "as `a + b + ...`): it will not run, and stops with \"" +
            kNestingMessage + "\""});
}

} // namespace

Program parse_program(const TokenList& tokens, ParseFindings* findings) {
    return Parser(tokens, findings).program();
}

// Tokenising runs on a second thread only for text of at least piped_from bytes, on a machine with
// a second core. If the pipe cannot be built, the text is tokenised in full and then parsed.
Program parse_text(std::string_view text, std::size_t piped_from) {
    if (text.size() >= piped_from && TokenPipe::has_second_core()) {
        std::optional<TokenPipe> pipe;
        try {
            pipe.emplace(text);
        } catch (const std::system_error&) {
            // No second thread to be had: read the tokens first.
        }
        if (pipe) return Parser(*pipe).program();
    }
    const TokenList tokens = tokenize(text);
    return parse_program(tokens);
}

} // namespace quillo
