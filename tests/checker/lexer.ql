# --check: what the lexer skips or reads oddly. Nothing runs.
# args: --check {script}
# exit: 1
# expect-stderr: lexer.ql:5:11: warning: `$` is not part of the language and was skipped
let a = 1 $ 2
# expect-stderr: lexer.ql:7:12: warning: `&&` is not an operator here and was skipped (write `and`)
let ok = a && true
# expect-stderr: lexer.ql:11:12: warning: `'` was skipped: strings are written in double quotes
# expect-stderr: lexer.ql:11:13: warning: `bob` is never given a value anywhere in the program: it reads as null
# expect-stderr: lexer.ql:11:16: warning: `'` was skipped: strings are written in double quotes
let name = 'bob'
# expect-stderr: lexer.ql:13:11: warning: the integer 18446744073709551617 does not fit in 64 bits: it wraps to 1
let big = 18446744073709551617
let fine = 9223372036854775807
# expect-stderr: lexer.ql:16:9: warning: this string is never closed: it runs to the end of the text
let s = "never closed
