# Reads of a caller's locals: the helpers read `scale`, `offset` and
# `limit`, locals of the enclosing function (Python's nearest equivalent of
# Quillo's dynamic scoping is a closure), and the deeper helper reads them
# two calls down.
def main():
    scale = 3
    offset = 11
    limit = 1000

    def clip(v):
        if v > limit:
            return v % limit
        return v

    def step(i):
        return clip(i * scale + offset)

    total = 0
    for i in range(4500000):
        total += step(i)
    print(total)


main()
