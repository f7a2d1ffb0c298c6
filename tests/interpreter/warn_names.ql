# --warn: undefined names, calls of what is no function, user functions
# given too few arguments. The run is unchanged; each place warns once, and
# a null that flows on from a reported place is not reported again.
# args: --warn {script}
let total = 0
for x in [1, 2, 3] { total = totl + x }
print(total)
print(g(2))
let n = 5
print(n(1))
def f(a, b) { return a }
print(f(1))
let nothing = null
print(nothing)
print(range(3))
# expect: null
# expect: null
# expect: null
# expect: 1
# expect: null
# expect: null
# expect-stderr: warn_names.ql:6:30: warning: `totl` is not defined here: it reads as null
# expect-stderr: warn_names.ql:8:7: warning: `g` is not a function (it is not defined): the call yields null and its arguments are not evaluated
# expect-stderr: warn_names.ql:10:7: warning: `n` is not a function (it holds a Number): the call yields null and its arguments are not evaluated
# expect-stderr: warn_names.ql:12:7: warning: `f` takes 2 arguments, given 1: `b` is not bound by this call (a caller's variable of that name, or null, is read instead)
# expect-stderr: warn_names.ql:15:7: warning: `range` is not a function (it is not defined): the call yields null and its arguments are not evaluated (the numbers 0 to n - 1 are written `0..n`)
# expect-stderr: warn_names.ql: warning: 5 places gave null 7 times; each is shown once above
