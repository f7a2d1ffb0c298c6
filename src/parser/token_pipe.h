// The token pipe: a large program's tokens made on a second thread while the
// parser reads them.
//
// Lexing and parsing each take about half the time of reading a program, and
// neither needs the other's results to go on, so on a machine with a second
// core the two overlap. The tokens pass through a ring of a few fixed chunks
// that the parser releases as it moves on, so the whole token list never
// exists: the memory the tokens take no longer grows with the program.
//
// The lexer thread interns names while the parser runs; the parser only reads
// symbols it is handed, whose texts never change once interned, and makes no
// new ones. Nothing else runs while a program is read.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>
#include <thread>

#include "lexer/lexer.h"
#include "lexer/token.h"

namespace quillo {

class TokenPipe {
  public:
    // The tokens of one chunk that can be read so far. A chunk after the
    // first begins with a copy of the previous chunk's last token, so that a
    // reader looking one token ahead never has to see two chunks at once.
    struct View {
        const Token* tokens = nullptr;
        std::size_t count = 0;
        bool complete = false; // no more tokens will be added to this chunk
        bool last = false;     // the chunk ends with the Eof token
    };

    // Whether the process may run on two cores or more: on one, the two
    // threads would only take turns, which is slower than lexing first.
    static bool has_second_core();

    // Starts the thread (std::system_error if it cannot be started).
    explicit TokenPipe(std::string_view text);
    // Stops the thread, also when the reader gave up half-way.
    ~TokenPipe();
    TokenPipe(const TokenPipe&) = delete;
    TokenPipe& operator=(const TokenPipe&) = delete;

    // Waits until the current chunk holds more than `seen` tokens or is
    // complete, and returns it. Throws what the lexer thread threw (only
    // std::bad_alloc can be).
    View wait(std::size_t seen);
    // Releases the current chunk, which must be complete and not the last,
    // and moves to the next one.
    void next_chunk();

  private:
    static constexpr std::size_t kChunkTokens = 16384;
    static constexpr std::size_t kChunks = 4;
    // The lexer publishes its progress this many tokens at a time.
    static constexpr std::size_t kBatch = 1024;

    enum State : std::uint32_t { kOpen, kFull, kLast, kFailed };
    struct Chunk {
        Token tokens[kChunkTokens];
        std::atomic<std::uint32_t> filled{0};
        std::atomic<std::uint32_t> state{kOpen};
    };

    void produce();
    void fill_all();
    void publish() {
        progress_.fetch_add(1, std::memory_order_release);
        progress_.notify_one();
    }

    TokenStream stream_;
    std::unique_ptr<Chunk[]> chunks_;
    // Chunks started by the lexer, and chunks released by the reader.
    std::atomic<std::uint64_t> started_{0};
    std::atomic<std::uint64_t> released_{0};
    std::uint64_t reading_ = 0; // the reader's chunk
    // Bumped (and waited on) whenever the lexer publishes anything.
    std::atomic<std::uint32_t> progress_{0};
    std::atomic<bool> cancelled_{false};
    std::exception_ptr error_;
    std::thread thread_;
};

} // namespace quillo
