# Growth: `xs = push(xs, v)` on an array of n items, five times over.
# bench/compare.py runs every program here with the n below and with four
# times n; the work is linear in n, so the second run should take about
# four times as long (at most six).
def main() {
    let n = 50000
    let total = 0
    for r in 0..5 {
        let xs = []
        for i in 0..n { xs = push(xs, i) }
        total += len(xs)
    }
    print(total)
}
