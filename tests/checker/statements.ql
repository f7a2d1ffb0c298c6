# --check: statement forms that fail and are dropped, and stray tokens.
# args: --check {script}
# exit: 1
# expect-stderr: statements.ql:5:5: warning: expected a name after `let`, found `=`: the statement was dropped
let = 5
# expect-stderr: statements.ql:7:7: warning: expected `=` and a value after `let NAME`, found `5`: the statement was dropped
let x 5
# expect-stderr: statements.ql:10:5: warning: expected a name after `def`, found `(`: the statement was dropped
# expect-stderr: statements.ql:10:6: warning: `a` is never given a value anywhere in the program: it reads as null
def (a) { }
# expect-stderr: statements.ql:12:7: warning: expected `(` after the function's name, found `a`: the statement was dropped
def f a { }
# expect-stderr: statements.ql:14:7: warning: expected `in` after `for NAME`, found `0`: the statement was dropped
for i 0..3 { }
# expect-stderr: statements.ql:17:17: warning: expected a name after `catch` (`catch NAME { ... }`), found `{`: the statement was dropped
# expect-stderr: statements.ql:17:21: warning: expected `:` after the key `x`, found `}`: the key was dropped (a `{` at the start of a statement begins a dict, not a block)
try { x } catch { x }
# expect-stderr: statements.ql:19:8: warning: expected a name after `global`, found `5`: the statement was dropped
global 5
# expect-stderr: statements.ql:21:15: warning: `else if` is not a chain: this `if` is a separate statement that runs whatever the first `if` did (write `else { if ... }`)
if x { } else if x { }
# expect-stderr: statements.ql:23:15: warning: expected `{` after `else`, found `print`: the `else` was dropped
if x { } else print(x)
# expect-stderr: statements.ql:25:1: warning: `)` begins nothing here and was skipped
)
# expect-stderr: statements.ql:27:5: warning: expected an expression, found `;`: read as 0
x = ;
def g(n) {
    return
# expect-stderr: statements.ql:31:9: warning: this value is returned by the `return` on an earlier line (line breaks do not end a statement; write `return;` to return nothing)
        n + 1
}
print(g(x))
