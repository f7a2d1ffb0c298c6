# --check: hints that point at what was meant. A string left open is
# blamed where it opens, and nothing after it is reported: the rest of the
# program is read inside out from there.
# args: --check {script}
# exit: 1
let x = 1
# expect-stderr: hints.ql:8:6: warning: expected `{` after the condition of `if`, found `=`: the statement was dropped (to compare, write `==`)
if x = 5 { }
# expect-stderr: hints.ql:10:7: warning: `range` is called but defined nowhere (no `def` or variable has this name, and it is no built-in): the call yields null (the numbers 0 to n - 1 are written `0..n`)
print(range(3))
# expect-stderr: hints.ql:12:7: warning: this string is never closed on its line: it runs on to the `"` on line 14, and what follows is read as code (is a closing `"` missing?)
print("one, x)
let y = never_set
print("two")
