# Reads of a caller's locals: the helpers read `scale`, `offset` and
# `limit`, which are locals of the function calling them (scoping is
# dynamic), and a deeper helper reads them two calls down.
def clip(v) {
    if v > limit { return v % limit }
    return v
}

def step(i) {
    return clip(i * scale + offset)
}

def main() {
    let scale = 3
    let offset = 11
    let limit = 1000
    let total = 0
    for i in 0..4500000 {
        total += step(i)
    }
    print(total)
}
