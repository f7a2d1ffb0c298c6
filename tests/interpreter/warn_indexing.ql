# --warn: indices out of range, missing keys and what cannot be indexed;
# an element that holds null is no warning.
# args: --warn {script}
def main() {
    let xs = [1, 2, 3]
    print(xs[3], xs[-1], [][0])
    let d = {name: "a", age: 3}
    print(d.nme, d["age"], d[0])
    print(xs["0"], "abc"[0])
    let holes = [f()]
    print(holes[0])
    print(0.."3")
}
def f() { }
# expect: null
# expect: null
# expect: null
# expect: null
# expect: 3
# expect: null
# expect: null
# expect: null
# expect: null
# expect: null
# expect-stderr: warn_indexing.ql:6:13: warning: index 3 is out of range: the array has 3 elements (indices 0 to 2): the result is null
# expect-stderr: warn_indexing.ql:6:20: warning: index -1 is out of range: the array has 3 elements (there are no negative indices): the result is null
# expect-stderr: warn_indexing.ql:6:28: warning: index 0 is out of range: the array is empty: the result is null
# expect-stderr: warn_indexing.ql:8:12: warning: the key "nme" is not in the dict, which has 2 keys (age, name): the result is null
# expect-stderr: warn_indexing.ql:8:29: warning: a Dict is indexed by a String key, not by a Number: the result is null
# expect-stderr: warn_indexing.ql:9:13: warning: an Array is indexed by a Number, not by a String: the result is null
# expect-stderr: warn_indexing.ql:9:25: warning: a String cannot be indexed (take characters with slice): the result is null
# expect-stderr: warn_indexing.ql:12:12: warning: a range takes numbers, not Number..String: the result is null
