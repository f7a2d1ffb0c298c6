# The extended library (sin, time, key_down, ...) yields to the script: its
# built-in runs only while no variable of that name is bound at all, while
# the defined built-ins (print, len, ...) always win.
def note(tag) {
  print("evaluating " + tag)
  return tag
}

# A script's own function of an extended name is called.
def time() { return "the script's time" }
print(time())
# expect: the script's time

# Any other value of that name makes the call null, arguments unevaluated.
let sin = 3
print(typeof(sin(note("sin's argument"))))
# expect: null
# ...also a null copied from a name never set: the variable is bound.
let cos = never_set
print(typeof(cos(note("cos's argument"))))
# expect: null

# A parameter of that name hides the built-in inside the call, and only there.
def scaled(pi) { return pi() * 2 }
def two() { return 2 }
print(scaled(two))
# expect: 4
print(pi() > 3.14)
# expect: true

# Bound later in the run: the same call site then calls the variable.
def report() { return typeof(atan2(1, 1)) }
print(report())
# expect: float
def bind_atan2() {
  global atan2
  atan2 = "not a function"
}
bind_atan2()
print(report())
# expect: null

# A defined built-in still wins over a script's function of its name.
def len(x) { return "the script's len" }
print(len("abc"))
# expect: 3

# Each argument is compiled once, whichever way the call goes: 64 levels of
# nesting are 64 nodes, not 2^64.
print(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(1)))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))
# expect: 1
def increment(x) { return x + 1 }
def nested(to_float) { return to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(to_float(0)))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))) }
print(nested(increment))
# expect: 64
