# The norm of an infinite matrix by power iteration: a small float function called
# n * n times per product, over arrays rebuilt with push.
def a(i, j) {
    return 1.0 / to_float((i + j) * (i + j + 1) / 2 + i + 1)
}

def times(v, n) {
    let out = []
    for i in 0..n {
        let sum = 0.0
        for j in 0..n { sum += a(i, j) * v[j] }
        out = push(out, sum)
    }
    return out
}

def times_transposed(v, n) {
    let out = []
    for i in 0..n {
        let sum = 0.0
        for j in 0..n { sum += a(j, i) * v[j] }
        out = push(out, sum)
    }
    return out
}

def main() {
    let n = 200
    let u = []
    for i in 0..n { u = push(u, 1.0) }
    let v = []
    for k in 0..10 {
        v = times_transposed(times(u, n), n)
        u = times_transposed(times(v, n), n)
    }
    let vbv = 0.0
    let vv = 0.0
    for i in 0..n {
        vbv += u[i] * v[i]
        vv += v[i] * v[i]
    }
    print(floor(sqrt(vbv / vv) * 1000000000.0))
}
