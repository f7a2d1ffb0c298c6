# --check: names bound nowhere, misspelt assignments, built-ins given too
# few arguments, comparisons with null. A function may read its caller's
# variables, so `depth` is no finding.
# args: --check {script}
# exit: 1
let total = 0
# expect-stderr: names.ql:8:19: warning: `totl` is assigned here but never read or declared anywhere: is it a misspelt name?
for x in [1, 2] { totl = total + x }
# expect-stderr: names.ql:10:7: warning: `totla` is never given a value anywhere in the program: it reads as null
print(totla)
# expect-stderr: names.ql:12:7: warning: `no_such_function` is called but defined nowhere (no `def` or variable has this name, and it is no built-in): the call yields null
print(no_such_function(1))
# expect-stderr: names.ql:14:7: warning: `slice` needs 3 arguments, given 2: the call yields null and evaluates none of them
print(slice("abc", 1))
# expect-stderr: names.ql:16:7: warning: `rect` needs 4 arguments, given 3: the call yields null and evaluates none of them
print(rect(1, 2, 3))
# expect-stderr: names.ql:18:10: warning: a comparison with null is null, never true: test `typeof(x) == "null"` instead
if total == null { print("none") }
def helper() { return depth }
def caller() {
    let depth = 1
    print(helper())
}
# The extended library's names are known, and its arity is checked unless
# the program binds the name itself (then the call is the program's).
print(sin(1), time(), key_down("left"))
# expect-stderr: names.ql:28:7: warning: `atan2` needs 2 arguments, given 1: the call yields null and evaluates none of them
print(atan2(1))
def random_int(n) { return n }
print(random_int(1))
