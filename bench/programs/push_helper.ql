# An array built through a helper: xs = add(xs, v), where add returns
# push(xs, v), so the helper's parameter holds the caller's array while it
# pushes.
def add(xs, v) {
    return push(xs, v)
}

def main() {
    let total = 0
    for r in 0..10 {
        let xs = []
        for i in 0..200000 {
            xs = add(xs, (i + r) % 7)
        }
        total += len(xs) + xs[r] + xs[len(xs) - 1]
    }
    print(total)
}
