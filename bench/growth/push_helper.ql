# Growth: xs = add(xs, v) through a helper that returns push(xs, v), with
# an older array still held by another variable (see push.ql).
def add(xs, v) {
    return push(xs, v)
}

def main() {
    let n = 50000
    let total = 0
    for r in 0..5 {
        let xs = []
        let older = xs
        for i in 0..n {
            older = xs
            xs = add(xs, i)
        }
        total += len(xs) + len(older)
    }
    print(total)
}
