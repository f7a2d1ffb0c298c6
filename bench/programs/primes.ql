# Trial division: the first primes, each candidate divided by the primes
# found so far (an array grown with push) up to its square root, leaving the
# loop with break.
def main() {
    let wanted = 60000
    let primes = [2]
    let count = 1
    let n = 3
    while count < wanted {
        let prime = true
        for p in primes {
            if p * p > n { break }
            if n % p == 0 {
                prime = false
                break
            }
        }
        if prime {
            primes = push(primes, n)
            count += 1
        }
        n += 2
    }
    print(pop(primes))
    print(count)
}
