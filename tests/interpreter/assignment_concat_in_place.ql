# `s = concat(s, ...)` extends s where it is when it can; every result is
# the one the call gives: display texts of mixed kinds, a text shared with
# another variable left alone, a value that is no text, a caller's variable.
def change() {
    global s
    s = "changed"
    return "!"
}
def extend() {
    w = concat(w, "-local")
    print(w)
}
def main() {
    global s
    s = "a"
    let shared = s
    s = concat(s, 1, 2.5, true, [1, "x"], {k: 7}, missing)
    print(s)
    print(shared)
    # A call among the arguments: s is read before it runs.
    s = "a"
    s = concat(s, change())
    print(s)
    # Not a text: the call's own display text.
    let n = 5
    n = concat(n, "x")
    print(n)
    let none = concat(unbound, "y")
    print(none)
    # In a call, w is the caller's: the callee makes its own.
    let w = "outer"
    extend()
    print(w)
    # Built piece by piece, a copy taken midway keeps its value.
    let t = ""
    let copy = ""
    for i in 0..4 {
        t = concat(t, i, ",")
        if i == 1 { copy = t }
    }
    print(t)
    print(copy)
}
# expect: a12.5true[1, x]{k: 7}null
# expect: a
# expect: a!
# expect: 5x
# expect: nully
# expect: outer-local
# expect: outer
# expect: 0,1,2,3,
# expect: 0,1,
