# The Mandelbrot set by escape time on a grid of points: float arithmetic
# and comparisons in a while loop. Prints the points that stayed inside and
# the iterations taken by all of them.
def main():
    size = 400
    limit = 80
    scale = float(size)
    inside = 0
    steps = 0
    for y in range(size):
        ci = float(y) * 2.0 / scale - 1.0
        for x in range(size):
            cr = float(x) * 3.0 / scale - 2.0
            zr = 0.0
            zi = 0.0
            k = 0
            while k < limit and zr * zr + zi * zi <= 4.0:
                t = zr * zr - zi * zi + cr
                zi = 2.0 * zr * zi + ci
                zr = t
                k += 1
            if k == limit:
                inside += 1
            steps += k
    print(inside)
    print(steps)


main()
