# --warn: the extended library says why it gave null where the kinds of
# its arguments do not tell, and a script's own function of such a name is
# watched as any user call.
# args: --warn {script}
print(key_down("leftarrow"), key_pressed(3), mouse_down("side"))
print(mouse_x(), to_number("12 apples"), random_int(6, 1), sleep("1"), sin("x"))
def time(x) { return x }
print(time())
# expect: null
# expect: null
# expect: null
# expect: null
# expect: null
# expect: null
# expect: null
# expect: null
# expect: null
# expect-stderr: warn_extended.ql:5:7: warning: `key_down` does not know the key name "leftarrow" ("left", "space", "enter", "shift", "a", "7" and so on): the call yields null
# expect-stderr: warn_extended.ql:5:30: warning: `key_pressed` takes a key name as a text ("left", "space", "enter", "shift", "a", "7" and so on): the call yields null
# expect-stderr: warn_extended.ql:5:46: warning: `mouse_down` does not know the mouse button name "side" ("left", "middle" or "right"): the call yields null
# expect-stderr: warn_extended.ql:6:7: warning: `mouse_x` yields null: no window is open
# expect-stderr: warn_extended.ql:6:18: warning: `to_number` finds no number in "12 apples" (it reads digits with an optional point and leading minus, such as 42, -7 or 2.5; an integer must fit in 64 bits): the call yields null
# expect-stderr: warn_extended.ql:6:42: warning: `random_int` yields null: its second number is below its first
# expect-stderr: warn_extended.ql:6:60: warning: `sleep` takes a number of seconds: it did not wait
# expect-stderr: warn_extended.ql:6:72: warning: `sin` cannot use String: the call yields null
# expect-stderr: warn_extended.ql:8:7: warning: `time` takes 1 argument, given 0: `x` is not bound by this call (a caller's variable of that name, or null, is read instead)
# expect-stderr: warn_extended.ql:7:22: warning: `x` is not defined here: it reads as null
