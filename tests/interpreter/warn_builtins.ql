# --warn: built-ins given too few or unsuitable arguments; `for` over what
# is no array. Built-ins whose value is always null (print) do not warn.
# args: --warn {script}
def main() {
    print(len(5))
    print(slice("abc", 1))
    print(push(5, 1))
    print(pop([]))
    print(window_width())
    for c in "abc" { print(c) }
    for i in 0..3.5 { print(i) }
    for i in 3 { print(i) }
    let notarr = 5
    notarr = push(notarr, 1)
    let sum = 1
    sum += nothing_here
}
# expect: null
# expect: null
# expect: null
# expect: null
# expect: null
# expect: 0
# expect: 1
# expect: 2
# expect-stderr: warn_builtins.ql:5:11: warning: `len` cannot use Number: the call yields null
# expect-stderr: warn_builtins.ql:6:11: warning: `slice` needs 3 arguments, given 2: the call yields null
# expect-stderr: warn_builtins.ql:7:11: warning: `push` cannot use Number: the call yields null
# expect-stderr: warn_builtins.ql:8:11: warning: `pop` of an empty array yields null
# expect-stderr: warn_builtins.ql:9:11: warning: `window_width` yields null: no window is open
# expect-stderr: warn_builtins.ql:10:14: warning: `for` runs over an Array, not a String: the loop runs no turns
# expect-stderr: warn_builtins.ql:12:14: warning: `for` runs over an Array, not a Number: the loop runs no turns (count with a range: 0..n)
# expect-stderr: warn_builtins.ql:14:14: warning: `push` cannot use Number: the call yields null
# expect-stderr: warn_builtins.ql:16:12: warning: `nothing_here` is not defined here: it reads as null
