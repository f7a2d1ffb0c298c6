// In-place updates: assignments that change a variable's own value instead
// of building a new one, where no program can tell the difference.
#pragma once

#include <cstdint>

#include "interpreter/code.h"
#include "lexer/token.h"

namespace quillo {

// `x = x op e`, or `x = f(x, ...)` for a built-in f with an in-place form
// (`xs = push(xs, e)`; also as `let`):
// the update node when the shape allows one, otherwise null.
StmtPtr compile_assign_update(Compiler& c, StmtNode::Kind kind, Symbol name, const Expr& value);

// `x op= e`: the update node when the shape allows one, otherwise null.
// The offsets place what it reports with warnings (see warnings.h).
StmtPtr compile_compound_update(Compiler& c, Symbol name, TokenKind op, const Expr& operand,
                                std::uint32_t op_offset, std::uint32_t name_offset);

} // namespace quillo
