// In-place updates: assignments that change a variable's own value instead
// of building a new one, where no program can tell the difference.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "interpreter/code.h"
#include "lexer/token.h"

namespace quillo {

// `x = x op e`, or `x = f(x, ...)` for a built-in f with an in-place form
// (`xs = push(xs, e)`; also as `let`):
// the update node when the shape allows one, otherwise null.
StmtPtr compile_assign_update(Compiler& c, StmtNode::Kind kind, Symbol name, const Expr& value);

// `x = f(..., x, ...)` (also as `let`) where x lives in the frame and f is
// no built-in: which argument may take x's value out of the frame (see
// MovingArgs in evaluation.h), when one may.
std::optional<std::size_t> moving_argument(const Compiler& c, Symbol name, const Expr& value);

// `x op= e`: the update node when the shape allows one, otherwise null.
// The offsets place what it reports with warnings (see warnings.h).
StmtPtr compile_compound_update(Compiler& c, Symbol name, TokenKind op, const Expr& operand,
                                std::uint32_t op_offset, std::uint32_t name_offset);

} // namespace quillo
