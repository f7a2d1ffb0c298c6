# The Mandelbrot set by escape time on a grid of points: float arithmetic
# and comparisons in a while loop. Prints the points that stayed inside and
# the iterations taken by all of them.
def main() {
    let size = 400
    let limit = 80
    let scale = pow(size, 1)
    let inside = 0
    let steps = 0
    for y in 0..size {
        let ci = pow(y, 1) * 2.0 / scale - 1.0
        for x in 0..size {
            let cr = pow(x, 1) * 3.0 / scale - 2.0
            let zr = 0.0
            let zi = 0.0
            let k = 0
            while k < limit and zr * zr + zi * zi <= 4.0 {
                let t = zr * zr - zi * zi + cr
                zi = 2.0 * zr * zi + ci
                zr = t
                k += 1
            }
            if k == limit { inside += 1 }
            steps += k
        }
    }
    print(inside)
    print(steps)
}
