# --check: element and member assignment, which the language does not have.
# args: --check {script}
# exit: 1
let xs = [1, 2]
# expect-stderr: assignments.ql:6:7: warning: an element cannot be assigned: this does nothing (build a new array, e.g. with push, and assign it to the name)
xs[0] = 5
let p = {x: 1}
# expect-stderr: assignments.ql:9:5: warning: a member cannot be assigned: this does nothing (build a new dict and assign it to the name, e.g. `p = {x: 1, y: p.y}`)
p.x = 2
# expect-stderr: assignments.ql:11:5: warning: a member cannot be assigned: this does nothing (build a new dict and assign it to the name, e.g. `p = {x: 1, y: p.y}`)
p.x += 1
print(xs, p)
