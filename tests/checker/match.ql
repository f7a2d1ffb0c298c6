# --check: match arms without `=>`, separated by commas, or running into
# the next pattern.
# args: --check {script}
# exit: 1
let n = 2
# expect-stderr: match.ql:7:24: warning: match arms are not separated by `,`: it was skipped (write the arms one after another, or end each with `;`)
match n { 1 => print(1), 2 => print(2) }
# expect-stderr: match.ql:10:13: warning: expected `=>` after the pattern, found `print`: the arm was dropped
# expect-stderr: match.ql:10:22: warning: expected `=>` after the pattern, found `2`: the arm was dropped
match n { 1 print(1) 2 => print(2) }
# expect-stderr: match.ql:12:16: warning: this arm's body ran on into the next pattern (`-` or another operator joined them): end the arm with `;`
match n { 1 => n -1 => print(2) }
match n { 1 => n; -1 => print(2) }
