// Every specialised path of the binary operators against the general rule.
//
// The engine compiles an operator into a node chosen by its operator and
// the shape of each operand (a name, a literal or any other expression),
// answers conditions without making a value, and updates variables in
// place. Each of those paths must give what apply_binary gives for the same
// two values: this runs every operator on every pair of a set of values
// that defeat fast paths (mixed kinds, integers at the wrapping edges,
// floats within epsilon, NaN, a text shared by two variables, heap kinds)
// through every shape, and compares. Each test runs twice: as ordinary
// code, and as the watched code of --warn, which must compute the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/display.h"
#include "interpreter/interpreter.h"
#include "interpreter/operator_nodes.h"
#include "interpreter/operators.h"
#include "interpreter/warnings.h"
#include "lexer/lexer.h"
#include "parser/parser.h"

namespace quillo {
namespace {

struct Operand {
    const char* source; // an expression that makes the value
    bool literal;       // whether `source` is a literal the compiler keeps as a value
};

const Operand kOperands[] = {
    {"0", true},
    {"1", true},
    {"-1", false},
    {"7", true},
    {"3", true},
    {"-7", false},
    {"9223372036854775807", true},
    {"-9223372036854775807 - 1", false},
    {"0.0", true},
    {"0.5", true},
    {"0.3", true},
    {"0.1 + 0.2", false},
    {"-2.5", false},
    {"0.0 / 0.0", false},
    {"\"\"", true},
    {"\"ab\"", true},
    {"true", true},
    {"false", true},
    {"null", false},
    {"[1]", false},
    {"{k: 1}", false},
};

const char* const kOperators[] = {
    "+", "-", "*", "/", "%", "**", "==", "!=", "<", ">", "<=", ">=", "and", "or"};

// Kind and display text: what a script could tell apart.
std::string describe(const Value& v) {
    return std::string(type_name(v)) + ":" + to_display_string(v);
}

class OperatorPaths : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        if (!GetParam()) return;
        in.watch(&warnings);
        ::testing::internal::CaptureStderr();
    }
    void TearDown() override {
        // The watched code found the nulls the operands make.
        if (GetParam()) {
            EXPECT_NE(::testing::internal::GetCapturedStderr(), "");
        }
    }
    void run(const std::string& source) {
        warnings.set_source(source);
        const Program program = parse_program(tokenize(source));
        for (const Stmt& stmt : program.statements)
            in.execute(stmt);
    }
    Value value_of(const char* name) { return in.environment().get_variable(Symbol(name)); }
    Warnings warnings{"paths"};
    Interpreter in;
};

INSTANTIATE_TEST_SUITE_P(OrdinaryAndWatched, OperatorPaths, ::testing::Bool());

TEST_P(OperatorPaths, EveryShapeAgreesWithTheGeneralRule) {
    run("def g() { global a a = 99 return b }");
    for (const Operand& a : kOperands) {
        for (const Operand& b : kOperands) {
            run(std::string("a = ") + a.source + " b = " + b.source + " s = a");
            const Value va = value_of("a");
            const Value vb = value_of("b");
            for (const char* op_text : kOperators) {
                const TokenKind op = tokenize(op_text).front().kind;
                const Value expected = apply_binary(va, op, vb);
                const std::string want = describe(expected);
                const std::string truth = is_truthy(expected) ? "1" : "0";
                const std::string o = std::string(" ") + op_text + " ";
                // Each operand as a name, as its literal and as an
                // expression node ([x][0]); on the right also a call that
                // changes the left operand's variable after it was read.
                std::vector<std::string> lefts = {"a", "[a][0]"};
                std::vector<std::string> rights = {"b", "[b][0]", "g()"};
                if (a.literal) lefts.emplace_back(a.source);
                if (b.literal) rights.emplace_back(b.source);
                for (const std::string& l : lefts) {
                    for (const std::string& r : rights) {
                        const std::string expr = l + o + r;
                        SCOPED_TRACE("a = " + std::string(a.source) + ", b = " + b.source + ": " +
                                     expr);
                        run("r = " + expr + " a = s");
                        EXPECT_EQ(describe(value_of("r")), want);
                        run("if " + expr + " { r = 1 } else { r = 0 } a = s");
                        EXPECT_EQ(to_display_string(value_of("r")), truth);
                        run("r = 0 while " + expr + " { r = 1 break } a = s");
                        EXPECT_EQ(to_display_string(value_of("r")), truth);
                        run("r = not (" + expr + ") a = s");
                        EXPECT_EQ(describe(value_of("r")),
                                  describe(Value::boolean(!is_truthy(expected))));
                    }
                }
                // In-place updates, at top level and in a call's own scope,
                // with the old value shared by another variable (s), which
                // must keep it.
                const std::string before = describe(va);
                for (const std::string& r : rights) {
                    SCOPED_TRACE("a = " + std::string(a.source) + ", b = " + b.source +
                                 ", update by " + op_text + " " + r);
                    const std::string compound =
                        std::string("+-*/").find(op_text[0]) != std::string::npos &&
                                op_text[1] == '\0'
                            ? std::string(" x ") + op_text + "= " + r
                            : std::string(" x = x") + o + r;
                    run("x = a s = x" + compound + " a = s");
                    EXPECT_EQ(describe(value_of("x")), want);
                    EXPECT_EQ(describe(value_of("s")), before);
                    run("x = a s = x x = x" + o + r + " a = s");
                    EXPECT_EQ(describe(value_of("x")), want);
                    EXPECT_EQ(describe(value_of("s")), before);
                    run("def f() { let x = a let s = x" + compound +
                        " return [x, s] } r = f() a = s");
                    EXPECT_EQ(to_display_string(value_of("r")),
                              to_display_string(Value::array({expected, va})));
                }
            }
        }
    }
}

// In a whole program the operands can be parameters kept in the call's
// frame, paired with every other shape (a name, a literal, a call) on
// either side, as values and as conditions; and an update whose operand
// calls a function stays in place when the program has no `global`. The
// variables `t`, `x` and `s` live in the frame too, so these assignments
// and updates are the frame's own nodes.
TEST(OperatorPathsInPrograms, FrameParametersAndCallOperandsAgreeWithTheGeneralRule) {
    for (const Operand& a : kOperands) {
        for (const Operand& b : kOperands) {
            for (const char* op_text : kOperators) {
                const std::string o = std::string(" ") + op_text + " ";
                const bool compound =
                    std::string("+-*/").find(op_text[0]) != std::string::npos && op_text[1] == '\0';
                const std::string update =
                    compound ? std::string("x ") + op_text + "= id(q)" : "x = x" + o + "id(q)";
                const std::string A = std::string("(") + a.source + ")";
                const std::string B = std::string("(") + b.source + ")";
                const std::string source = "def id(v) { return v } "
                                           "def op(p, q) { let t = 0 if p" +
                                           o +
                                           "q { t = 1 } "
                                           "return [p" +
                                           o + "q, p" + o + "b, a" + o + "q, p" + o +
                                           "id(q), id(p)" + o + "q, p" + o + B + ", " + A + o +
                                           "q, t] } "
                                           "def upd(p, q) { let x = p let s = x " +
                                           update +
                                           " return [x, s] } "
                                           "a = " +
                                           a.source + " b = " + b.source +
                                           " r = op(a, b) u = upd(a, b)";
                SCOPED_TRACE(source);
                Interpreter in;
                const Program program = parse_program(tokenize(source));
                in.run(program);
                const Value va = in.environment().get_variable(Symbol("a"));
                const Value expected = apply_binary(va, tokenize(op_text).front().kind,
                                                    in.environment().get_variable(Symbol("b")));
                const Value r = in.environment().get_variable(Symbol("r"));
                ASSERT_TRUE(r.is(Value::Array));
                for (std::size_t i = 0; i + 1 < r.items().size(); ++i)
                    EXPECT_EQ(describe(r.items()[i]), describe(expected)) << "form " << i;
                EXPECT_EQ(describe(r.items().back()), describe(Value::number(is_truthy(expected))));
                EXPECT_EQ(to_display_string(in.environment().get_variable(Symbol("u"))),
                          to_display_string(Value::array({expected, va})));
            }
        }
    }
}

// Indexing as an assigned value runs inline for an array and a number and
// falls back to the general rule for everything else. The array has room
// past its end holding a stale number, so reading one element too far
// would show.
TEST_P(OperatorPaths, IndexingInEveryShapeAgreesWithTheGeneralRule) {
    std::vector<Value> items;
    items.reserve(4);
    for (Value v : {Value::number(5), Value::string("t"), Value::array({}), Value::number(99)})
        items.push_back(std::move(v));
    items.pop_back();
    in.environment().set_variable(Symbol("stale"), Value::array(std::move(items)));
    const char* const objects[] = {"stale", "{k: 1}", "\"abc\"", "null"};
    const char* const indices[] = {"0",   "1",     "2",    "3",   "-1", "9223372036854775807",
                                   "1.0", "\"k\"", "null", "true"};
    run("def f() { let r = xs[i] return r }");
    for (const char* object : objects) {
        for (const char* index : indices) {
            SCOPED_TRACE(std::string(object) + "[" + index + "]");
            run(std::string("xs = ") + object + " i = " + index);
            const std::string want = describe(index_value(value_of("xs"), value_of("i")));
            for (const std::string& statement :
                 {std::string("r = xs[i]"), std::string("r = xs[") + index + "]",
                  std::string("r = f()"), std::string("r = [xs[i]][0]")}) {
                run("r = 0 " + statement);
                EXPECT_EQ(describe(value_of("r")), want) << statement;
            }
        }
    }
}

} // namespace
} // namespace quillo
