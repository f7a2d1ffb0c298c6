# Many small arrays: each round builds an array of eight elements with
# push and reads two of them back by index.
def main() {
    let rounds = 750000
    let total = 0
    for r in 0..rounds {
        let xs = []
        for i in 0..8 {
            xs = push(xs, r + i)
        }
        total += xs[3] + xs[7] + len(xs)
    }
    print(total)
}
