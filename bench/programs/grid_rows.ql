# Rows of three added to a grid through a helper: grid = add_row(grid,
# [a, b, c]), then a sum over the rows.
def add_row(grid, row) {
    return push(grid, row)
}

def main() {
    let total = 0
    for r in 0..4 {
        let grid = []
        for i in 0..150000 {
            grid = add_row(grid, [i, i * 2, (i + r) % 5])
        }
        for row in grid {
            total += row[0] % 3 + row[2]
        }
    }
    print(total)
}
