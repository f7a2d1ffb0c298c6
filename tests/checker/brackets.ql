# --check: dots and argument lists that lead nowhere, dict keys without `:`,
# brackets closed by the wrong bracket or never closed.
# args: --check {script}
# exit: 1
# expect-stderr: brackets.ql:6:12: warning: expected `:` after the key `a`, found `1`: the key was dropped (a `{` at the start of a statement begins a dict, not a block)
let d = {a 1, "b": 2}
# expect-stderr: brackets.ql:8:8: warning: expected a name after `.`, found `)`: the `.` was dropped
print(d.)
# expect-stderr: brackets.ql:10:10: warning: only a name can be called: these arguments were dropped
print(d.a(1))
# expect-stderr: brackets.ql:12:7: warning: this `[` is not closed: `)` ends it
print([1, 2)
# expect-stderr: brackets.ql:14:9: warning: this `{` is never closed
def f() {
# expect-stderr: brackets.ql:16:10: warning: this `(` is never closed
    print((1 + 2)
