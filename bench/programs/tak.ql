# Takeuchi's function: deep three-argument recursion, comparisons and
# subtractions.
def tak(x, y, z) {
    if y >= x { return z }
    return tak(tak(x - 1, y, z), tak(y - 1, z, x), tak(z - 1, x, y))
}

def main() {
    print(tak(24, 16, 8))
}
