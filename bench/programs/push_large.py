# One large list: four million appends onto the same list, then a for loop
# over it and reads by index.
def main():
    n = 4000000
    xs = []
    for i in range(n):
        xs.append(i % 1000)
    total = 0
    for v in xs:
        total += v
    j = 0
    while j < n:
        total += xs[j]
        j += 1000
    print(total)


main()
