# Nested range loops with floor and sqrt: for every pair (i, j) of a square
# grid, the integer square root of i * j + 1 and a remainder are summed.
import math


def main():
    n = 2000
    total = 0
    for i in range(n):
        for j in range(n):
            total += math.floor(math.sqrt(i * j + 1)) + (i + j) % 7
    print(total)


main()
