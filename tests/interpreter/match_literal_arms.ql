# Arms whose patterns are all literals choose like any other arms: the
# kinds must agree (an integer never matches a float), floats match within
# epsilon, texts by content, and a subject of another kind reaches `_`.
def pick(v) {
    match v {
        1 => print("one")
        1.5 => print("one and a half")
        0.3 => print("three tenths")
        "1" => print("text one")
        true => print("true")
        _ => print(concat("other ", typeof(v)))
    }
}
def rebind() {
    global v
    v = 1
    return 2
}
def main() {
    let things = [1, 1.0, 1.5, 0.1 + 0.2, "1", true, 1 == 1, null, [1], {k: 1}, 2]
    for t in things { pick(t) }
    # A pattern that calls: the subject was read before it ran.
    global v
    v = 2
    match v {
        1 => print("rebound")
        rebind() => print("read first")
        _ => print("none")
    }
    # No arm matches and there is no wildcard: nothing runs.
    match 7 { 1 => print("no") 2 => print("no") }
    print("end")
}
# expect: one
# expect: other float
# expect: one and a half
# expect: three tenths
# expect: text one
# expect: true
# expect: true
# expect: other null
# expect: other array
# expect: other dict
# expect: other number
# expect: read first
# expect: end
