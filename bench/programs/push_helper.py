# An array built through a helper: xs = add(xs, v), where add appends to
# its parameter (the caller's list) and returns it.
def add(xs, v):
    xs.append(v)
    return xs


def main():
    total = 0
    for r in range(10):
        xs = []
        for i in range(200000):
            xs = add(xs, (i + r) % 7)
        total += len(xs) + xs[r] + xs[len(xs) - 1]
    print(total)


main()
