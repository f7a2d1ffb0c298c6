# Recursion that passes an array by value: a binary search and a
# divide-and-conquer sum, each call receiving the whole list and reading it
# by index (Python passes a reference, which Quillo's copy-on-write values
# also do until one is changed).
def search(xs, lo, hi, v):
    if lo >= hi:
        return -1
    mid = (lo + hi) // 2
    x = xs[mid]
    if x == v:
        return mid
    if x < v:
        return search(xs, mid + 1, hi, v)
    return search(xs, lo, mid, v)


def total(xs, lo, hi):
    if hi - lo == 1:
        return xs[lo]
    mid = (lo + hi) // 2
    return total(xs, lo, mid) + total(xs, mid, hi)


def main():
    n = 4096
    xs = []
    for i in range(n):
        xs.append(i * 3)
    found = 0
    for k in range(360000):
        found += search(xs, 0, n, (k * 7) % (n * 3))
    s = 0
    for r in range(120):
        s += total(xs, 0, n) + r
    print(found)
    print(s)


main()
