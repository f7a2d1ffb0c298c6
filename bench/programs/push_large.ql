# One large array: four million pushes onto the same array, then a for loop
# over it and reads by index.
def main() {
    let n = 4000000
    let xs = []
    for i in 0..n {
        xs = push(xs, i % 1000)
    }
    let total = 0
    for v in xs {
        total += v
    }
    let j = 0
    while j < n {
        total += xs[j]
        j += 1000
    }
    print(total)
}
