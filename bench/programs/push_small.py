# Many small arrays: each round builds a list of eight elements with
# append and reads two of them back by index.
def main():
    rounds = 750000
    total = 0
    for r in range(rounds):
        xs = []
        for i in range(8):
            xs.append(r + i)
        total += xs[3] + xs[7] + len(xs)
    print(total)


main()
