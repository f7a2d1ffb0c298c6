# --warn: operators on kinds they do not take, with the kinds named.
# args: --warn {script}
def main() {
    print("n=" + 5)
    print(1 + 2.0)
    print(1 and true)
    print("a" < "b")
    print(-"x")
    let k = 1
    k += "x"
    print(k == null)
    let i = 0
    while i < 3 { print(i + "!") i += 1 }
}
# expect: null
# expect: null
# expect: null
# expect: null
# expect: null
# expect: null
# expect: null
# expect: null
# expect: null
# expect-stderr: warn_operators.ql:4:16: warning: `String + Number` yields null (join texts and other values with concat)
# expect-stderr: warn_operators.ql:5:13: warning: `Number + Float` yields null (integers and floats do not mix: make the left operand, an integer, a float with to_float (2.0, not 2), or round the right one with floor)
# expect-stderr: warn_operators.ql:6:13: warning: `Number and Boolean` yields null (`and` takes booleans)
# expect-stderr: warn_operators.ql:7:15: warning: `String < String` yields null (texts compare with == and != only)
# expect-stderr: warn_operators.ql:8:11: warning: `-` takes a Number or a Float, not String: the result is null
# expect-stderr: warn_operators.ql:10:7: warning: `Number + String` yields null (join texts and other values with concat)
# expect-stderr: warn_operators.ql:11:13: warning: `Null == Null` yields null (a comparison with null is never true: test `typeof(x) == "null"`)
# expect-stderr: warn_operators.ql:13:27: warning: `Number + String` yields null (join texts and other values with concat)
# expect-stderr: warn_operators.ql: warning: 8 places gave null 10 times; each is shown once above
