# Trial division: the first primes, each candidate divided by the primes
# found so far (a list grown with append) up to its square root, leaving the
# loop with break.
def main():
    wanted = 60000
    primes = [2]
    count = 1
    n = 3
    while count < wanted:
        prime = True
        for p in primes:
            if p * p > n:
                break
            if n % p == 0:
                prime = False
                break
        if prime:
            primes.append(n)
            count += 1
        n += 2
    print(primes[-1])
    print(count)


main()
