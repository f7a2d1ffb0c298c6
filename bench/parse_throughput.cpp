// Parse throughput benchmark (not a test).
//
// Generates a large Quillo script in memory, deterministically from a fixed
// seed, with the whole range of statement and expression forms a real script
// uses, and measures the lexer alone, the parser alone and both together.
// Each figure is the best of a few runs on the monotonic clock; memory
// release is outside the timed regions and reported on its own line. The
// same is then done for a script ten times larger: if lexing and parsing are
// linear, the large run takes about ten times as long.
//
// Usage: parse_throughput [--size-mb N] [--no-large] [--runs N] [--dump PATH]
//   --size-mb N   size of the small script in MiB (default 20)
//   --no-large    skip the script ten times larger
//   --runs N      runs per measurement, the best one counts (default 3)
//   --dump PATH   also write the small script to PATH
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "driver/large_stack.h"
#include "lexer/lexer.h"
#include "parser/parser.h"

namespace {

using quillo::Program;
using quillo::TokenList;

// The single seed for every generator: the same options always give the same script, and since
// generation only appends, the small script is a prefix of the large one.
constexpr std::uint64_t kSeed = 0x5143'494c'4c4f'2024ULL;
// Divisor for every MB figure, so 1 MB is 2^20 bytes: --size-mb 20 asks for 20 × 1,048,576 =
// 20,971,520 bytes.
constexpr double kMiB = 1024.0 * 1024.0;

// ---- deterministic random numbers -------------------------------------------

// splitmix64: tiny, fast and identical on every platform.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    // Adds a fixed increment to the state and scrambles the sum, so each call moves the stream one
    // step and the same seed replays the same sequence.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // A number in [0, n).
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
    // True with probability percent/100.
    bool chance(unsigned percent) { return below(100) < percent; }
    // The array's length N comes from its type, so each call picks one element of a fixed list
    // through below(N); every list below has at least one entry.
    template <typename T, std::size_t N> const T& pick(const T (&items)[N]) {
        return items[below(N)];
    }

  private:
    // The whole stream position: two generators with equal state produce the same numbers from
    // then on.
    std::uint64_t state_;
};

// ---- script generator ---------------------------------------------------------

constexpr const char* kNames[] = {
    "x",     "y",     "count",  "total", "index",  "value", "result", "items",   "names",
    "speed", "width", "height", "left",  "right",  "acc",   "data",   "node",    "key",
    "step",  "limit", "buffer", "score", "player", "enemy", "grid",   "row",     "col",
    "temp",  "delta", "ratio",  "angle", "offset", "queue", "stack",  "visited", "frame",
};
// Names written after a dot in member access, and as keys of dict literals.
constexpr const char* kFields[] = {"x",    "y",     "w",     "h",    "name",  "size",
                                   "next", "value", "color", "left", "right", "hp"};
// Callee names for about 60% of generated calls; only token and tree shapes matter, since the
// script is lexed and parsed but never run.
constexpr const char* kBuiltins[] = {"print", "len",  "push", "str",   "abs",     "sqrt",
                                     "min",   "max",  "keys", "floor", "input",   "random_range",
                                     "clear", "fill", "rect", "color", "is_array"};
// Words for string literals; some hold a blank or multi-byte UTF-8 characters, so strings also
// carry non-ASCII bytes.
constexpr const char* kWords[] = {"hello", "world", "quick", "brown", "fox",   "jumps",
                                  "over",  "lazy",  "dog",   "score", "level", "game over",
                                  "ready", "set",   "go",    "café",  "naïve", "→ next"};
// Each entry is two source characters, a backslash and one more, appended after a word; the
// backslash-quote entry keeps the literal open rather than closing it.
constexpr const char* kEscapes[] = {"\\n", "\\t", "\\\"", "\\\\", "\\r", "\\q"};
// Operators of every precedence level; operands are joined without parentheses, so the parser's
// precedence rules decide the tree shape.
constexpr const char* kBinaryOps[] = {
    "or", "and", "==", "!=", "<", ">", "<=", ">=", "+", "-", "*", "/", "%", "**"};
// Operators for the compound-assignment statement form.
constexpr const char* kCompoundOps[] = {"+=", "-=", "*=", "/="};
constexpr const char* kComments[] = {
    "keep the frame rate steady",  "TODO: handle the empty case", "walk the grid row by row",
    "score doubles after level 5", "clamp to the window",         "naïve but good enough here",
};

// Writes a script by recursive descent over the grammar into out_: depth arguments bound nesting,
// indent_ sets the blanks after each line feed, loop_depth_ tells whether break and continue may
// appear, and function_counter_ numbers the defs.
class ScriptGen {
  public:
    explicit ScriptGen(std::uint64_t seed) : rng_(seed) {}

    // Appends top-level items until the text holds at least `bytes` bytes.
    std::string generate(std::size_t bytes) {
        // Resets out_, which the previous call's move left in an unspecified state, so a second
        // call starts from empty text.
        out_.clear();
        // Slack for the last item, which ends past the target; a longer final item just makes the
        // string grow.
        out_.reserve(bytes + 4096);
        // Stops only between whole items, so the text holds at least `bytes` bytes and ends with a
        // complete item; bytes = 0 gives an empty script.
        while (out_.size() < bytes)
            top_level_item();
        return std::move(out_);
    }

  private:
    Rng rng_;
    std::string out_;
    int indent_ = 0;
    int loop_depth_ = 0;
    unsigned function_counter_ = 0;

    // Starts a line at the current indentation, four blanks a level: with indent_ 2 it appends a
    // line feed and eight blanks.
    void newline() {
        out_ += '\n';
        out_.append(static_cast<std::size_t>(indent_) * 4, ' ');
    }

    // A listed name, then 30% of the time a suffix _0 to _19; otherwise a 1% draw adds a UTF-8
    // tail, so about 0.7% of all names (70% × 1%) get one.
    void name() {
        out_ += rng_.pick(kNames);
        if (rng_.chance(30)) {
            out_ += '_';
            out_ += std::to_string(rng_.below(20));
        } else if (rng_.chance(1)) {
            out_ += "_\xc3\xa9t\xc3\xa9"; // a non-ASCII tail: "_été"
        }
    }

    // Sixty percent built-in names; otherwise update_k with k from 0 to function_counter_, which
    // the def being written has already advanced: inside def update_4 the counter is 5, so k runs
    // 0 to 5.
    void function_name() {
        if (rng_.chance(60)) {
            out_ += rng_.pick(kBuiltins);
        } else {
            out_ += "update_";
            out_ += std::to_string(rng_.below(function_counter_ + 1));
        }
    }

    // Four sizes, equally likely: one digit, up to three, up to five, or the top 40 bits of a
    // random value, at most 2^40 − 1, which has thirteen digits.
    void integer() {
        switch (rng_.below(4)) {
        case 0: out_ += std::to_string(rng_.below(10)); break;
        case 1: out_ += std::to_string(rng_.below(1000)); break;
        case 2: out_ += std::to_string(rng_.below(100000)); break;
        default: out_ += std::to_string(rng_.next() >> 24); break;
        }
    }

    // Integer part 0 to 999 and one to six fraction digits, e.g. 417.08; never an exponent or a
    // sign.
    void floating() {
        out_ += std::to_string(rng_.below(1000));
        out_ += '.';
        const std::size_t digits = 1 + rng_.below(6);
        for (std::size_t i = 0; i < digits; ++i)
            out_ += static_cast<char>('0' + rng_.below(10));
    }

    // One to five words separated by blanks, each followed by an escape 20% of the time.
    void string_literal() {
        out_ += '"';
        const std::size_t words = 1 + rng_.below(5);
        for (std::size_t i = 0; i < words; ++i) {
            if (i > 0) out_ += ' ';
            out_ += rng_.pick(kWords);
            if (rng_.chance(20)) out_ += rng_.pick(kEscapes);
        }
        out_ += '"';
    }

    // Ten equal buckets: names take three (30%), integers two (20%), and floats, strings,
    // booleans, member access and indexing one each (10%).
    void atom() {
        switch (rng_.below(10)) {
        case 0:
        case 1:
        case 2: name(); break;
        case 3:
        case 4: integer(); break;
        case 5: floating(); break;
        case 6: string_literal(); break;
        case 7: out_ += rng_.chance(50) ? "true" : "false"; break;
        case 8: // member access
            name();
            out_ += '.';
            out_ += rng_.pick(kFields);
            // A second field 25% of the time gives a chain such as node.next.value.
            if (rng_.chance(25)) {
                out_ += '.';
                out_ += rng_.pick(kFields);
            }
            break;
        default: // indexing
            name();
            out_ += '[';
            // The index is an integer or a name plus one, half each.
            if (rng_.chance(50)) {
                integer();
            } else {
                name();
                out_ += " + 1";
            }
            out_ += ']';
            break;
        }
    }

    // Writes 0 to max_count arguments, each count equally likely, one depth level shallower than
    // the caller.
    void args(int depth, std::size_t max_count) {
        const std::size_t n = rng_.below(max_count + 1);
        for (std::size_t i = 0; i < n; ++i) {
            if (i > 0) out_ += ", ";
            expr(depth - 1);
        }
    }

    // Depth 0 always writes an atom and every branch recurses at depth − 1, so depth bounds
    // nesting. Shares of the 100-roll: atom 35, binary 30, unary 6, call 10, array 5, dict 4,
    // indexed expression 3, parenthesised binary 5, range 2.
    void expr(int depth) {
        if (depth <= 0) {
            atom();
            return;
        }
        const std::size_t roll = rng_.below(100);
        if (roll < 35) {
            atom();
        } else if (roll < 65) {
            // No parentheses here, so mixed chains such as a + b * c test precedence and
            // associativity.
            expr(depth - 1);
            out_ += ' ';
            out_ += rng_.pick(kBinaryOps);
            out_ += ' ';
            expr(depth - 1);
        } else if (roll < 71) {
            switch (rng_.below(3)) {
            case 0: out_ += '-'; break;
            case 1: out_ += "not "; break;
            default: out_ += '!'; break;
            }
            // A unary operand is an atom or a parenthesised expression, half each, never a bare
            // binary expression.
            if (rng_.chance(50)) {
                atom();
            } else {
                out_ += '(';
                expr(depth - 1);
                out_ += ')';
            }
        } else if (roll < 81) {
            function_name();
            out_ += '(';
            args(depth, 3);
            out_ += ')';
        } else if (roll < 86) {
            out_ += '[';
            args(depth, 4);
            out_ += ']';
            // Indexes an array literal directly, as in [a, b][0].
            if (rng_.chance(20)) out_ += "[0]";
        } else if (roll < 90) {
            out_ += '{';
            // Zero to three entries; zero writes an empty {}.
            const std::size_t n = rng_.below(4);
            for (std::size_t i = 0; i < n; ++i) {
                if (i > 0) out_ += ", ";
                out_ += rng_.pick(kFields);
                out_ += ": ";
                expr(depth - 1);
            }
            out_ += '}';
        } else if (roll < 93) {
            name();
            out_ += '[';
            expr(depth - 1);
            out_ += ']';
            if (rng_.chance(30)) {
                out_ += '.';
                out_ += rng_.pick(kFields);
            }
        } else if (roll < 98) {
            out_ += '(';
            expr(depth - 1);
            out_ += ' ';
            out_ += rng_.pick(kBinaryOps);
            out_ += ' ';
            expr(depth - 1);
            out_ += ')';
        } else {
            out_ += '('; // a range used as a value
            range();
            out_ += ')';
        }
    }

    // A range's operands are additive expressions: at most one `..` is read
    // at a time, so they hold no range of their own.
    void range_operand() {
        switch (rng_.below(4)) {
        case 0:
        case 1: atom(); break;
        case 2:
            out_ += "len(";
            name();
            out_ += ')';
            break;
        default:
            name();
            out_ += rng_.chance(50) ? " + 1" : " - 1";
            break;
        }
    }

    void range() {
        range_operand();
        out_ += "..";
        range_operand();
    }

    void maybe_semicolon() {
        if (rng_.chance(15)) out_ += ';';
    }

    // Writes min_count to max_count statements, bounds included, each one depth level shallower;
    // max_count must not be below min_count, or the unsigned range wraps. indent_ drops before the
    // last line feed, so the closing brace lines up with the opening line.
    void block(int depth, std::size_t min_count, std::size_t max_count) {
        out_ += " {";
        ++indent_;
        const std::size_t n = min_count + rng_.below(max_count - min_count + 1);
        for (std::size_t i = 0; i < n; ++i) {
            newline();
            statement(depth - 1);
        }
        --indent_;
        newline();
        out_ += '}';
    }

    // loop_depth_ is raised only while the body is written, so break and continue appear inside
    // loop bodies, nested ifs and matches included, and nowhere else.
    void loop_body(int depth) {
        ++loop_depth_;
        block(depth, 1, 4);
        --loop_depth_;
    }

    // Line comments 70% of the time, block comments 30%.
    void comment() {
        if (rng_.chance(70)) {
            out_ += "# ";
            out_ += rng_.pick(kComments);
        } else {
            out_ += "/* ";
            out_ += rng_.pick(kComments);
            out_ += " */";
        }
    }

    // At depth 0 the roll stays below 62, the range that only simple forms use: let, assignment,
    // compound assignment, call, return, comment, break or global, and print.
    void statement(int depth) {
        // Compound statements only while there is depth left.
        const std::size_t roll = rng_.below(depth > 0 ? 100 : 62);
        if (roll < 14) {
            out_ += "let ";
            name();
            out_ += " = ";
            expr(3);
            maybe_semicolon();
        } else if (roll < 24) {
            name();
            out_ += " = ";
            expr(3);
            maybe_semicolon();
        } else if (roll < 31) {
            name();
            out_ += ' ';
            out_ += rng_.pick(kCompoundOps);
            out_ += ' ';
            expr(2);
            maybe_semicolon();
        } else if (roll < 42) {
            function_name();
            out_ += '(';
            args(3, 4);
            out_ += ')';
            maybe_semicolon();
        } else if (roll < 48) {
            out_ += "return";
            if (rng_.chance(80)) {
                out_ += ' ';
                expr(3);
                maybe_semicolon();
            } else {
                out_ += ';'; // else the next line would be read as its value
            }
        } else if (roll < 52) {
            comment();
        } else if (roll < 55) {
            // Outside any loop body this slot writes a global declaration instead.
            if (loop_depth_ > 0) {
                out_ += rng_.chance(50) ? "break" : "continue";
            } else {
                out_ += "global ";
                name();
            }
            maybe_semicolon();
        } else if (roll < 62) {
            // Always a string concatenated with str() of an expression.
            out_ += "print(";
            string_literal();
            out_ += " + str(";
            expr(2);
            out_ += "))";
        } else if (roll < 74) {
            out_ += "if ";
            expr(2);
            block(depth, 1, 4);
            // 45% of ifs get an else block of one to three statements.
            if (rng_.chance(45)) {
                out_ += " else";
                block(depth, 1, 3);
            }
        } else if (roll < 80) {
            out_ += "while ";
            expr(2);
            loop_body(depth);
        } else if (roll < 88) {
            out_ += "for ";
            name();
            out_ += " in ";
            // 70% of loops run over a range such as 0..len(items), 30% over a variable.
            if (rng_.chance(70)) {
                range();
            } else {
                name();
            }
            loop_body(depth);
        } else if (roll < 94) {
            match(depth);
        } else {
            // A try body of one to three statements and a handler of one or two, with the caught
            // value bound to err.
            out_ += "try";
            block(depth, 1, 3);
            out_ += " catch err";
            block(depth, 1, 2);
        }
    }

    // An arm body that starts with `{` is a block, so a dict literal there is
    // put in parentheses.
    void arm_expression(int depth) {
        // Only a dict literal makes an expression's first character a brace, and then the whole
        // arm expression is wrapped: {x: 1} + y becomes ({x: 1} + y).
        const std::size_t start = out_.size();
        expr(depth);
        if (out_[start] == '{') {
            out_.insert(start, 1, '(');
            out_ += ')';
        }
    }

    // Subject and patterns use expr(1), at most one operator level; one to four arms, each a block
    // (40%) or an expression with a semicolon, then a closing wildcard arm.
    void match(int depth) {
        out_ += "match ";
        expr(1);
        out_ += " {";
        ++indent_;
        const std::size_t arms = 1 + rng_.below(4);
        for (std::size_t i = 0; i < arms; ++i) {
            newline();
            switch (rng_.below(3)) {
            case 0: integer(); break;
            case 1: string_literal(); break;
            default: expr(1); break;
            }
            out_ += " =>";
            if (rng_.chance(40)) {
                block(depth, 1, 2);
            } else {
                out_ += ' ';
                arm_expression(2);
                // Keeps a following pattern that starts with `-` out of this
                // arm's body.
                out_ += ';';
            }
        }
        newline();
        // Every match ends with the wildcard arm, written without a semicolon since only the
        // closing brace follows it.
        out_ += "_ => ";
        arm_expression(1);
        --indent_;
        newline();
        out_ += '}';
    }

    void top_level_item() {
        const std::size_t roll = rng_.below(100);
        if (roll < 8) {
            comment();
        } else if (roll < 16) {
            out_ += "let ";
            name();
            out_ += " = ";
            expr(3);
        } else {
            out_ += "def update_";
            // Post-increment numbers the defs in order from update_0.
            out_ += std::to_string(function_counter_++);
            out_ += '(';
            const std::size_t params = rng_.below(5);
            for (std::size_t i = 0; i < params; ++i) {
                if (i > 0) out_ += ", ";
                name();
            }
            out_ += ')';
            // Body of 3 to 10 statements; the chain block(3) → statement(2) → block(2) →
            // statement(1) → block(1) → statement(0) allows two nested compound statements inside
            // a def.
            block(3, 3, 10);
        }
        out_ += '\n';
        if (rng_.chance(30)) out_ += '\n';
    }
};

// ---- measurement --------------------------------------------------------------

using Clock = std::chrono::steady_clock;

// Elapsed time on the steady clock since start, in seconds.
double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Per-size results: the minimum fields start at 1e300 so the first run's time always replaces
// them; generate_s and release_s hold one measurement each, release_s from the last run.
struct Figures {
    std::size_t bytes = 0;
    std::size_t tokens = 0;
    std::size_t statements = 0;
    double generate_s = 0;
    double tokenize_s = 1e300;
    double parse_s = 1e300;
    double both_s = 1e300;
    double release_s = 0;
    double piped_s = 1e300;
};

// MiB per second, e.g. 20 MiB in 0.5 s gives 40.
double mb_per_s(std::size_t bytes, double seconds) {
    return bytes / kMiB / seconds;
}

void print_line(const char* what, std::size_t bytes, double seconds) {
    std::printf("  %-16s %9.3f s %9.1f MB/s\n", what, seconds, mb_per_s(bytes, seconds));
}

// Generates a script of `bytes` bytes and measures it. Each timed region holds
// only the work being measured: the results are released after the clock has
// been read.
Figures measure(std::size_t bytes, int runs, const char* dump_path) {
    // Order: generate once, then tokenize alone, parse alone on one shared token list, then
    // tokenize+parse and parse_text per run; each loop keeps its smallest time.
    Figures f;
    auto start = Clock::now();
    const std::string text = ScriptGen(kSeed).generate(bytes);
    f.generate_s = seconds_since(start);
    f.bytes = text.size();
    // Binary mode writes the bytes unchanged; only the small script is dumped, since bench passes
    // nullptr for the large one.
    if (dump_path != nullptr) {
        std::ofstream(dump_path, std::ios::binary) << text;
    }

    // Each TokenList is destroyed at the end of its iteration, after the clock was read, so
    // freeing it is never timed.
    for (int i = 0; i < runs; ++i) {
        start = Clock::now();
        TokenList tokens = quillo::tokenize(text);
        f.tokenize_s = std::min(f.tokenize_s, seconds_since(start));
        f.tokens = tokens.size();
    }
    {
        // Lexed once outside the clock, so the parse timing holds parsing alone; each Program is
        // freed after its time was taken.
        const TokenList tokens = quillo::tokenize(text);
        for (int i = 0; i < runs; ++i) {
            start = Clock::now();
            Program program = quillo::parse_program(tokens);
            f.parse_s = std::min(f.parse_s, seconds_since(start));
            f.statements = program.statements.size();
        }
    }
    for (int i = 0; i < runs; ++i) {
        start = Clock::now();
        // Held in unique_ptr so both results can be released at a chosen point and that release
        // timed on its own.
        auto tokens = std::make_unique<TokenList>(quillo::tokenize(text));
        auto program = std::make_unique<Program>(quillo::parse_program(*tokens));
        f.both_s = std::min(f.both_s, seconds_since(start));
        start = Clock::now();
        // The tree is released before the tokens; release_s is overwritten each run, so it reports
        // the last one.
        program.reset();
        tokens.reset();
        f.release_s = seconds_since(start);
        start = Clock::now();
        // parse_text goes from text to tree in one call; this is the piped figure, and its tree is
        // released after the time is read.
        program = std::make_unique<Program>(quillo::parse_text(text));
        f.piped_s = std::min(f.piped_s, seconds_since(start));
        program.reset();
    }

    std::printf("script: %.2f MB (%zu bytes), %zu tokens, %zu top-level statements, "
                "generated in %.2f s\n",
                f.bytes / kMiB, f.bytes, f.tokens, f.statements, f.generate_s);
    print_line("tokenize", f.bytes, f.tokenize_s);
    print_line("parse", f.bytes, f.parse_s);
    print_line("tokenize+parse", f.bytes, f.both_s);
    print_line("piped", f.bytes, f.piped_s);
    std::printf("  %-16s %9.3f s   (tokens and tree, last run; not in the figures above)\n",
                "release", f.release_s);
    // Flushes so the small figures show before the large run starts its long work.
    std::fflush(stdout);
    return f;
}

struct Options {
    // Defaults match the usage text: a 20 MiB script, the large run on, three runs, no dump.
    double size_mb = 20;
    bool large = true;
    int runs = 3;
    const char* dump_path = nullptr;
};

// A flag taking a value consumes the next argument; one given last, an unknown argument, or a size
// or run count that is not positive fails. strtod and atoi give 0 for text that is not a number,
// so --runs abc is rejected.
bool parse_options(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--size-mb" && has_value) {
            o.size_mb = std::strtod(argv[++i], nullptr);
        } else if (arg == "--runs" && has_value) {
            o.runs = std::atoi(argv[++i]);
        } else if (arg == "--dump" && has_value) {
            o.dump_path = argv[++i];
        } else if (arg == "--no-large") {
            o.large = false;
        } else {
            return false;
        }
    }
    return o.size_mb > 0 && o.runs > 0;
}

int bench(const Options& o) {
    constexpr double kTargetMbPerS = 30;
    std::printf("Quillo parse throughput: best of %d runs, steady clock, 1 MB = 2^20 bytes, "
                "seed %#llx\n",
                o.runs, static_cast<unsigned long long>(kSeed));
    // Truncated to whole bytes: --size-mb 0.5 asks for 524,288.
    const auto small_bytes = static_cast<std::size_t>(o.size_mb * kMiB);
    const Figures small = measure(small_bytes, o.runs, o.dump_path);
    // The verdict uses the slower of the small and large tokenize+parse rates; piped rates are
    // only reported.
    double worst = mb_per_s(small.bytes, small.both_s);
    double worst_piped = mb_per_s(small.bytes, small.piped_s);

    if (o.large) {
        // Ten times the requested bytes; both scripts overshoot their targets, so the printed size
        // ratio comes from the actual sizes.
        const Figures large = measure(small_bytes * 10, o.runs, nullptr);
        worst = std::min(worst, mb_per_s(large.bytes, large.both_s));
        worst_piped = std::min(worst_piped, mb_per_s(large.bytes, large.piped_s));
        std::printf("large/small time ratio (size ratio %.2f, linear means about the same):\n",
                    static_cast<double>(large.bytes) / small.bytes);
        // Time ratios, large over small: with linear cost each lies near the size ratio, about 10.
        std::printf("  tokenize %.2f   parse %.2f   tokenize+parse %.2f   piped %.2f\n",
                    large.tokenize_s / small.tokenize_s, large.parse_s / small.parse_s,
                    large.both_s / small.both_s, large.piped_s / small.piped_s);
    }
    std::printf("target %.0f MB/s for tokenize+parse: %s (slowest %.1f MB/s; piped %.1f MB/s)\n",
                kTargetMbPerS, worst >= kTargetMbPerS ? "met" : "NOT met", worst, worst_piped);
    // The exit status is 0 whether or not the target is met; only bad options give 2.
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse_options(argc, argv, options)) {
        std::fprintf(stderr, "usage: parse_throughput [--size-mb N] [--no-large] [--runs N] "
                             "[--dump PATH]\n");
        return 2;
    }
    // Parsing recurses once per nesting level; the interpreter runs it on a
    // large stack, and so does the benchmark.
    return quillo::run_on_large_stack([&] { return bench(options); });
}
