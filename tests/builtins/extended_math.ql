# The extended library's math, conversions, random integers and clock.

# Angles in radians; integers are accepted and the result is a float.
print(sin(0), cos(0), typeof(sin(1)), atan2(1, 1) * 4.0 == pi(), atan2(0, -1) == pi())
# expect: 0
# expect: 1
# expect: float
# expect: true
# expect: true
print(sin("1"), atan2(1), atan2(1, "x"), pi(note("pi takes nothing")))
# expect: null
# expect: null
# expect: null
# expect: 3.141592653589793
def note(x) { print(x) }

# to_float: an integer or a float as a float; anything else is null.
print(typeof(to_float(7)), to_float(7) / 2.0, to_float(2.5), to_float("7"), to_float(true))
# expect: float
# expect: 3.5
# expect: 2.5
# expect: null
# expect: null

# to_number reads the language's own literals: digits, one point with
# digits on both sides, one leading minus, blanks around; nothing else.
let table = [
  ["42", 42], ["  -7\t\n", -7], ["007", 7], ["2.50", 2.5], ["-0.5", -0.5],
  ["9223372036854775807", 9223372036854775807],
  ["-9223372036854775808", -9223372036854775807 - 1],
  ["9223372036854775808", null], ["-9223372036854775809", null],
  ["99999999999999999999999", null],
  ["", null], ["   ", null], ["-", null], ["+5", null], ["--5", null], ["- 5", null],
  ["1e3", null], ["0x10", null], ["1_000", null], [".5", null], ["5.", null],
  ["1.2.3", null], ["12ab", null], ["1 2", null], ["١٢", null], ["4 ", null], ["4\\n", null],
  ["inf", null], ["nan", null], ["1\r\n", 1]
]
let wrong = 0
for row in table {
  let got = to_number(row[0])
  if typeof(got) != typeof(row[1]) or (typeof(got) != "null" and got != row[1]) {
    print(concat("to_number(", row[0], ") gave ", got))
    wrong += 1
  }
}
print(wrong, typeof(to_number("1.5")), typeof(to_number("15")), to_number(15))
# expect: 0
# expect: float
# expect: number
# expect: null

# random_int: both ends included, each end drawn, null when the second is
# below the first.
let low = 0
let high = 0
let outside = 0
for i in 0..2000 {
  let r = random_int(-2, 2)
  if r == -2 { low += 1 }
  if r == 2 { high += 1 }
  if r < -2 or r > 2 { outside += 1 }
}
print(outside, low > 0, high > 0, random_int(5, 5), random_int(3, 2), random_int(1.9, 1))
# expect: 0
# expect: true
# expect: true
# expect: 5
# expect: null
# expect: 1
print(typeof(random_int(-9223372036854775807 - 1, 9223372036854775807)))
# expect: number

# time: seconds since the start, as a float that never goes back; sleep
# waits, and does nothing for a negative or non-numeric length.
let t0 = time()
print(typeof(t0), t0 >= 0.0, sleep(0.05), time() - t0 >= 0.05)
# expect: float
# expect: true
# expect: null
# expect: true
let t1 = time()
print(sleep(-5), sleep("10"), sleep(), time() - t1 < 1.0)
# expect: null
# expect: null
# expect: null
# expect: true
