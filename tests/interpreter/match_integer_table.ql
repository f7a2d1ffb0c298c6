# Arms that are all integer literals choose by the subject's value, as arms
# tried in turn would: the first arm written for a value wins, arms after a
# wildcard are never reached, a float or text never matches an integer, and
# values far outside the arms' range (the integer limits too) reach `_`.
def pick(v) {
  match v {
    3 => { return "three" }
    -2 => { return "minus two" }
    3 => { return "second three" }
    5 => { return "five" }
    _ => { return concat("other ", v) }
    7 => { return "after the wildcard" }
  }
}
let seen = ""
for v in [3, -2, 5, 4, 7, 3.0, "3", -9223372036854775807 - 1, 9223372036854775807, -3, true] {
  seen = concat(seen, pick(v), "; ")
}
print(seen)
# expect: three; minus two; five; other 4; other 7; other 3; other 3; other -9223372036854775808; other 9223372036854775807; other -3; other true; 
# Without a wildcard an unmatched value runs nothing; the subject is any
# expression, evaluated once.
def count() {
  global calls
  calls += 1
  return calls
}
let calls = 0
match count() { 2 => print("no") 1 => print("one") }
match count() + 10 { 1 => print("no") 2 => print("no") }
print(calls)
# expect: one
# expect: 2
# Arguments are read in order: a name is taken before a later argument's
# call rebinds it.
def first(a, b) { return a }
def rebind() {
  global calls
  calls = 100
  return 0
}
print(first(calls, rebind()))
print(calls)
# expect: 2
# expect: 100
# Integers at both ends of the range span more than any signed integer
# holds: no table is made, and each arm is still found.
for v in [3, 9223372036854775807, -9223372036854775807 - 1] {
  match v { 3 => print("three") 9223372036854775807 => print("top") -9223372036854775807 => print("no") _ => print("bottom") }
}
# expect: three
# expect: top
# expect: bottom
# Arms far apart for their number are tried in turn instead of through a
# table; the first arm written for a value still wins.
for v in [0, 1000, 500] {
  match v { 1000 => print("thousand") 0 => print("zero") 1000 => print("no") _ => print("other") }
}
# expect: zero
# expect: thousand
# expect: other
