# Recursion that passes an array by value: a binary search and a
# divide-and-conquer sum, each call receiving the whole array and reading it
# by index.
def search(xs, lo, hi, v) {
    if lo >= hi { return -1 }
    let mid = (lo + hi) / 2
    let x = xs[mid]
    if x == v { return mid }
    if x < v { return search(xs, mid + 1, hi, v) }
    return search(xs, lo, mid, v)
}

def total(xs, lo, hi) {
    if hi - lo == 1 { return xs[lo] }
    let mid = (lo + hi) / 2
    return total(xs, lo, mid) + total(xs, mid, hi)
}

def main() {
    let n = 4096
    let xs = []
    for i in 0..n {
        xs = push(xs, i * 3)
    }
    let found = 0
    for k in 0..360000 {
        found += search(xs, 0, n, (k * 7) % (n * 3))
    }
    let sum = 0
    for r in 0..120 {
        sum += total(xs, 0, n) + r
    }
    print(found)
    print(sum)
}
