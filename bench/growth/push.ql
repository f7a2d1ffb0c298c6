# The growth check of `xs = push(xs, v)`: bench/compare.py runs this with
# the n below and with ten times n; building an array by pushes must take
# time in proportion to its length, so the second run takes about ten times
# as long as the first.
def main() {
    let n = 300000
    let xs = []
    for i in 0..n {
        xs = push(xs, i)
    }
    print(len(xs))
}
