# Growth: grid = add_row(grid, [a, b, c]) through a helper (see push.ql).
def add_row(grid, row) {
    return push(grid, row)
}

def main() {
    let n = 50000
    let total = 0
    for r in 0..5 {
        let grid = []
        for i in 0..n { grid = add_row(grid, [i, r, 1]) }
        total += len(grid)
    }
    print(total)
}
