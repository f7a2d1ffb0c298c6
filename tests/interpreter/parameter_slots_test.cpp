// Parameters and variables kept in their call's frame: every way a name is
// bound, read by a function the binder calls, gives the same output with
// the fast binding allowed and with every name bound by name, and the
// names that get the fast binding are exactly those no other function can
// observe.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "interpreter/console.h"
#include "interpreter/interpreter.h"
#include "interpreter/parameter_slots.h"
#include "lexer/lexer.h"
#include "parser/parser.h"

namespace quillo {
namespace {

std::string run(const Program& program, bool slots) {
    Interpreter in;
    in.use_parameter_slots(slots);
    testing::internal::CaptureStdout();
    in.run(program);
    flush_output();
    return testing::internal::GetCapturedStdout();
}

// What lives in frames, as "function:name".
std::set<std::string> slotted(const Program& program) {
    const SlotPlan plan = plan_parameter_slots(program.statements);
    std::set<std::string> names;
    for (const Stmt& s : program.statements) {
        const auto* d = std::get_if<Stmt::FunctionDef>(&s.node);
        if (d == nullptr || plan.count(d->code.get()) == 0) continue;
        const FrameLayout& layout = plan.at(d->code.get());
        const std::string fn = d->name.text() + ":";
        if (layout.params_in_frame)
            for (Symbol p : d->code->params)
                names.insert(fn + p.text());
        for (std::uint32_t id : layout.locals)
            for (const char* v : {"x", "t", "v", "xs", "n", "s", "m", "b", "c", "i"})
                if (Symbol(v).id() == id) names.insert(fn + v);
    }
    return names;
}

TEST(ParameterSlots, EveryBindingReadByACalleeAsIfBoundByName) {
    const struct {
        const char* source;
        const char* output;
        std::set<std::string> slotted;
    } cases[] = {
        // Read free by a callee after each way of binding it.
        {"def g() { return x } def f(x) { return g() } print(f(1))", "1\n", {}},
        {"def g() { return x } def f(x) { let x = 2 return g() } print(f(1))", "2\n", {}},
        {"def g() { return x } def f(x) { x = 3 return g() } print(f(1))", "3\n", {}},
        {"def g() { return x } def f(x) { x += 1 return g() } print(f(3))", "4\n", {}},
        {"def g() { return x } def f(x) { for x in [5] { } return g() } print(f(1))", "5\n", {}},
        {"def g() { return x } def f(x) { try { } catch x { } return g() } print(f(1))", "1\n", {}},
        {"def g() { return x() } def f(x) { def x() { return 7 } return g() } print(f(1))",
         "7\n",
         {}},
        {"def setx() { global x x = 9 } def f(x) { setx() return x } print(f(1)) print(x)",
         "1\n9\n",
         {}},
        {"def f(x) { def inner() { return x } return inner() } print(f(11))", "11\n", {}},
        // A `let` that may not have run leaves a later read free.
        {"def h() { if false { let x = 5 } return x } def g(x) { return h() } print(g(1))",
         "1\n",
         {}},
        // An update whose operand calls a function that reads the variable
        // (in place only without `global`), or changes it through `global`.
        {"def peek() { return s } def main() { let s = 1 s += peek() s = s + peek() print(s) }",
         "4\n",
         {}},
        {"def bump() { global s s = 100 return 1 } def main() { global s s = 1 s += bump() "
         "print(s) }",
         "2\n",
         {}},
        // A parameter left without an argument reads its name free.
        {"def pick(a, b) { return b } def f(b) { return pick(1) } print(f(10))", "10\n", {}},
        {"def k(a, b) { return b } b = \"top\" print(k(1)) print(k(1, 2))",
         "top\n2\n",
         {"k:a", "k:b"}},
        // Read only by their own function: the fast binding.
        {"def add(a, b) { return a + b } def twice(a) { return add(a, a) } print(twice(6))",
         "12\n",
         {"add:a", "add:b", "twice:a"}},
        {"def fib(n) { if n < 2 { return n } return fib(n - 1) + fib(n - 2) } print(fib(10))",
         "55\n",
         {"fib:n"}},
        {"def one(a) { return a } print(one(1, 2))", "1\n", {"one:a"}},
        {"def g(x) { return x } def main() { for i in [1] { let x = i + 2 print(g(x)) } }",
         "3\n",
         {"g:x", "main:x", "main:i"}},
        {"def apply(fn, v) { return fn(v) } def sq(v) { return v * v } print(apply(sq, 4))",
         "16\n",
         {"sq:v"}},
        {"def h(x) { return x(2) } def f(x) { return x } print(h(f))", "2\n", {"f:x"}},
        // Each read (a match subject, an index, a built-in's argument, after
        // a call of the same function) sees its own call's arguments.
        {"def kind(op, a) { match op { 0 => { return a } 1 => { return kind(0, a + 1) + a } } "
         "return [op, a] } def at(xs, i) { return [xs[i], len(xs), slice(\"abc\", i, i + 1)] } "
         "print(kind(1, 5), kind(2, 3), at([4, 5], 1))",
         "11\n[2, 3]\n[5, 2, b]\n",
         {"kind:op", "kind:a", "at:xs", "at:i"}},
        // An extended built-in's name bound by any code makes its calls
        // look at the variable; never bound, they call the built-in.
        {"def f() { for sin in [1] { } return sin(4) } print(f(), sin(0))", "null\n0\n", {}},
        {"def g(sin) { return sin } def f() { try { } catch cos { } return cos(0) } "
         "print(f(), g(sin(0)))",
         "1\n0\n",
         {"g:sin"}},
        // Variables: read free by a callee, or by the function after a
        // block that may not have bound them, they stay with their names.
        {"def g() { return t } def main() { let t = 5 print(g()) }", "5\n", {}},
        {"def g() { return i } def main() { for i in [1, 2] { print(g()) } }", "1\n2\n", {}},
        {"def f() { for i in 0..3 { } return i } print(f())", "2\n", {}},
        {"def f(c) { if c { let v = 1 } else { let v = 2 } return v } print(f(true))",
         "1\n",
         {"f:c"}},
        // Otherwise in the frame of a function with a loop, whatever writes
        // them, with parameters in the frame or bound by name, and with more
        // or fewer arguments; a function without a loop binds them by name.
        {"def f(n) { let m = n * 2 return m } print(f(3))", "6\n", {"f:n"}},
        {"def main() { let xs = [] let n = 0 while n < 3 { xs = push(xs, n) n += 1 } "
         "let s = \"a\" s += \"b\" s = s + \"c\" s = concat(s, \"d\") print(xs, n, s) }",
         "[0, 1, 2]\n3\nabcd\n",
         {"main:xs", "main:n", "main:s"}},
        {"def f(n) { let m = n * 2 while false { } if n > 0 { f(n - 1) } return m } "
         "print(f(3))",
         "6\n",
         {"f:n", "f:m"}},
        {"def f(a) { a = a + 1 let b = a * 2 for i in [] { } return b } print(f(1))",
         "4\n",
         {"f:b", "f:i"}},
        {"def f(xs) { let s = 0 for i in xs { for n in 1..i + 1 { s += n * i } } return s } "
         "print(f([1, 2, 3]))",
         "25\n",
         {"f:xs", "f:s", "f:i", "f:n"}},
        {"let x = 1 def f() { let x = 2 while false { } return x } print(f()) print(x)",
         "2\n1\n",
         {"f:x"}},
        {"def f(a) { let b = a while false { } return b } print(f(1, 2))", "1\n", {"f:a", "f:b"}},
        {"def f(a, b) { let c = 1 while false { } return b + c } b = 7 print(f(1))",
         "8\n",
         {"f:a", "f:b", "f:c"}},
        // `xs = f(..., xs, ...)` hands xs's value to the call: an older copy
        // keeps its value, and an argument that reads xs after it (or a
        // callee that is no function) still sees it as it was.
        {"def add(xs, v) { return push(xs, v) } def main() { let xs = [] let t = [] let n = 0 "
         "while n < 3 { t = xs xs = add(xs, n) n += 1 } print(t, xs) }",
         "[0, 1]\n[0, 1, 2]\n",
         {"add:xs", "add:v", "main:xs", "main:t", "main:n"}},
        {"def add(xs, v) { return push(xs, v) } def two(m, xs) { return push(xs, m) } "
         "def main() { let xs = [] let n = 0 while n < 2 { xs = add(xs, len(xs)) "
         "xs = two(len(xs), xs) xs = add(xs, xs) n += 1 } print(len(xs), xs[2], xs[3]) }",
         "6\n[0, 1]\n3\n",
         {"add:xs", "add:v", "two:m", "two:xs", "main:xs", "main:n"}},
        {"let b = 1 def main() { let xs = [1] while false { } xs = b(xs) print(xs) } ",
         "null\n",
         {"main:xs"}},
        // Element assignments in a row from one array are made together
        // when the array is long enough; otherwise each gives its own
        // result. Writing the array's variable ends the row.
        {"def f(xs) { let x = 0 let t = 0 let v = 0 while false { } x = xs[0] v = xs[1] "
         "t = xs[0] t = xs[2] return [x, t, v] } let p = [1, 2] let q = push(p, 3) "
         "print(f([1, 2, 3]), f(p), f([4]), f(\"xyz\"), f(null), f([[5], 6, [7]]))",
         "[1, 3, 2]\n[1, null, 2]\n[4, null, null]\n[null, null, null]\n[null, null, null]\n"
         "[[5], [7], 6]\n",
         {"f:xs", "f:x", "f:t", "f:v"}},
        // A loop that ends by counting a variable counts it itself, only
        // when the rest of the body ran to its end, and through the update
        // for a value that is no integer.
        {"def f(n) { let i = 0 let s = 0 while i < n { s += i if s > 9 { break } i += 1 } "
         "return [i, s] } def g() { let m = -9223372036854775807 let t = 0 while t < 3 { t += 1 "
         "m -= 2 } let v = 0.5 let c = 0 while c < 2 { c += 1 v -= 1 } return [m, v] } "
         "def h() { let i = 0 let n = 0 while i < 5 { i += 1 if i == 2 { continue } n += 1 } "
         "return n } print(f(100), g(), h())",
         "[4, 10]\n[9223372036854775803, null]\n4\n",
         {"f:n", "f:i", "f:s", "g:m", "g:t", "g:v", "g:c", "h:i", "h:n"}},
        {"def f(xs) { let m = xs let x = 0 let t = 0 let v = 0 while false { } x = m[0] "
         "t = m[1] m = m[1] v = m[0] return [x, t, v] } print(f([[7, 8], [9]]))",
         "[[7, 8], [9], 9]\n",
         {"f:xs", "f:m", "f:x", "f:t", "f:v"}},
    };
    for (const auto& c : cases) {
        const Program program = parse_program(tokenize(c.source));
        EXPECT_EQ(slotted(program), c.slotted) << c.source;
        EXPECT_EQ(run(program, true), c.output) << c.source;
        EXPECT_EQ(run(program, false), c.output) << c.source;
    }
}

// A frame too large for the native stack is made on the heap: 70 variables
// and a parameter, with fewer arguments than parameters and with all.
TEST(ParameterSlots, LargeFramesKeepEveryVariable) {
    std::string body = "def f(p, q) { ";
    std::string sum = "q";
    for (int i = 0; i < 70; ++i) {
        body += "let v" + std::to_string(i) + " = p + " + std::to_string(i) + " ";
        sum += " + v" + std::to_string(i);
    }
    body += "while false { } return " + sum + " } q = 1 print(f(1, 0)) print(f(2))";
    const Program program = parse_program(tokenize(body));
    EXPECT_EQ(run(program, true), "2485\n2556\n");
    EXPECT_EQ(run(program, false), "2485\n2556\n");
}

// Code compiled after the program (as at the prompt) may read any name: a
// function that kept its parameter and variable in its frame binds them by
// name from then on.
TEST(ParameterSlots, CodeCompiledLaterSeesFrameNames) {
    Interpreter in;
    const Program program = parse_program(
        tokenize("def g() { return 0 } def f(p) { let t = p + 1 while false { } return g() }"));
    in.run(program);
    const Program later = parse_program(tokenize("def g() { return [p, t] } print(f(4))"));
    testing::internal::CaptureStdout();
    for (const Stmt& stmt : later.statements)
        in.execute(stmt);
    flush_output();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[4, 5]\n");
}

} // namespace
} // namespace quillo
