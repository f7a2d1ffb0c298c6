# Nested range loops with floor and sqrt: for every pair (i, j) of a square
# grid, the integer square root of i * j + 1 and a remainder are summed.
def main() {
    let n = 2000
    let total = 0
    for i in 0..n {
        for j in 0..n {
            total += floor(sqrt(i * j + 1)) + (i + j) % 7
        }
    }
    print(total)
}
