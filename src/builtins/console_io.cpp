// print and input.
#include <string>
#include <vector>

#include "builtins/builtins.h"
#include "builtins/display_text.h"
#include "interpreter/console.h"
#include "interpreter/display.h"
#include "interpreter/runtime.h"
#include "interpreter/stack_guard.h"
#include "lexer/utf8.h"

namespace quillo {

Value builtin_print(Runtime&, const Arguments& args) {
    // Every argument is evaluated before anything is written (or displayed:
    // displaying a deeply nested value can stop the run), so output that an
    // argument's evaluation produces comes first.
    ValueBuffer<4> values(args.size());
    for (std::size_t i = 0; i < args.size(); ++i)
        values[i] = args.value(i);
    std::string out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        append_display(out, values[i]);
        out += '\n';
    }
    // A run stopped while the text was built writes nothing. Standard
    // output that cannot be written is not reported: a closed pipe ends the
    // process quietly (the default for a broken pipe, as for any filter),
    // and other write failures are ignored.
    if (stop_message() == nullptr) write_output(out);
    return Value();
}

Value builtin_input(Runtime& in, const Arguments& args) {
    const Value prompt = args.value(0);
    if (in.stopped()) return Value();
    write_output(DisplayText(prompt).view());
    flush_output();
    std::string line;
    // The end of the input, a failed read and a line that is not UTF-8 text
    // all give the empty text.
    if (!read_line(line) || !is_valid_utf8(line)) return Value::string(std::string());
    const std::string_view kept = trim_white_space(line);
    if (kept.size() == line.size()) return Value::string(std::move(line));
    return Value::string(kept);
}

} // namespace quillo
