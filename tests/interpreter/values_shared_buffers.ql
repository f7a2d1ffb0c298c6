# Texts and arrays made from one another by appending: each keeps its own
# value whichever of them is appended to later, whoever still holds the
# older ones, and an array pushed into (a copy of) itself holds the older
# value.
def add(xs, v) {
    return push(xs, v)
}
let a = [1, 2]
let b = add(a, 3)
let c = add(a, 4)
let d = add(b, 5)
print(a, b, c, d, pop(b), pop(c))
# expect: [1, 2]
# expect: [1, 2, 3]
# expect: [1, 2, 4]
# expect: [1, 2, 3, 5]
# expect: 3
# expect: 4
let e = []
let f = push(e, e)
let g = push(f, f)
let h = push(e, {k: [f]})
print(e, f, g, h, reverse(g), d)
# expect: []
# expect: [[]]
# expect: [[], [[]]]
# expect: [{k: [[[]]]}]
# expect: [[[]], []]
# expect: [1, 2, 3, 5]

let t = "ab"
let u = t + "c"
let v = t + "d"
let w = u + u
print(t, u, v, w, concat(v, 1, u), t + t + t)
# expect: ab
# expect: abc
# expect: abd
# expect: abcabc
# expect: abd1abc
# expect: ababab

# Long texts of mixed characters slice by character at every position,
# including a text grown past another that shares its start.
let s = ""
for i in 0..150 {
    s += slice("aé€😀", i % 4, i % 4 + 1)
}
let longer = s + "xyz"
let line = ""
for p in [0, 1, 62, 63, 64, 65, 127, 128, 129, 148, 149, 150, 151] {
    line += slice(s, p, p + 2) + "|"
}
print(line, slice(longer, 148, 160), len(slice(s, 64, 128)), slice(s, -1, 3))
# expect: aé|é€|€😀|😀a|aé|é€|😀a|aé|é€|aé|é|||
# expect: aéxyz
# expect: 160
# expect:

# Reading an array or a text while the same buffer is appended to: a `for`
# whose body pushes onto the array it walks sees the items it started
# with, and a text being read while a call grows it stays as it was.
let ys = [1, 2, 3, 4]
for y in ys { ys = push(ys, y * 10) }
print(ys)
# expect: [1, 2, 3, 4, 10, 20, 30, 40]
def grow() {
    let more = long
    for i in 0..200 { more += "xyz" }
    return "x"
}
let long = ""
for i in 0..40 { long += "ab" }
print(contains(long, grow()), len(long))
# expect: false
# expect: 80
