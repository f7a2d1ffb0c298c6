# --check with no script reads the program from standard input, line ends
# as they come, and calls it <stdin>.
# args: --check
# stdin: print(x)
# stdin: let = 1
# exit: 1
# expect-stderr: <stdin>:1:7: warning: `x` is never given a value anywhere in the program: it reads as null
# expect-stderr: <stdin>:2:5: warning: expected a name after `let`, found `=`: the statement was dropped
