# --warn at the prompt: positions are the lines as typed, counted over the
# whole session, and columns count the blanks the prompt drops.
# args: --warn
# no-final-newline
# stdin: let a = 1
# stdin: print(b)
# stdin: if a == 1 {
# stdin:     print(a + "x")
# stdin: }
# expect: Welcome to Quillo Interactive REPL!
# expect: Type 'exit' to quit.
# expect:
# expect: >>> >>> null
# expect: >>> ... ... null
# expect: >>>\x20
# expect-stderr: <stdin>:2:7: warning: `b` is not defined here: it reads as null
# expect-stderr: <stdin>:4:13: warning: `Number + String` yields null (join texts and other values with concat)
