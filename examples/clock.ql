# An analogue clock face that starts at ten past ten and keeps real time:
# time() tells the seconds since the program started, so the hands move by
# the clock, not by how fast frames are drawn. sin and cos turn a fraction
# of a turn into a point on the face, and draw_text writes the time below
# the centre. Escape or the close button ends it.
let centre = 200
let ink = color(60, 60, 60)

# The point `length` pixels from the centre at `turn` of a full turn
# clockwise from twelve o'clock (floats in, whole pixels out).
def point_x(turn, length) {
    return centre + round(length * sin(2.0 * pi() * turn))
}
def point_y(turn, length) {
    return centre - round(length * cos(2.0 * pi() * turn))
}

# A hand: a thin filled triangle from a base across the centre to its tip.
def hand(turn, length, width, c) {
    let tip_x = point_x(turn, length)
    let tip_y = point_y(turn, length)
    let side_x = point_x(turn + 0.25, width) - centre
    let side_y = point_y(turn + 0.25, width) - centre
    fill(triangle(centre + side_x, centre + side_y, centre - side_x, centre - side_y, tip_x, tip_y), c)
}

def face() {
    fill(circle(centre, centre, 180), color(245, 240, 225))
    draw(circle(centre, centre, 180), ink)
    for h in 0..12 {
        let turn = to_float(h) / 12.0
        fill(circle(point_x(turn, 160.0), point_y(turn, 160.0), 6), ink)
        let label = concat(12 - (12 - h) % 12)
        draw_text(label, point_x(turn, 135.0) - text_width(label, 18) / 2,
                  point_y(turn, 135.0) - 11, ink, 18)
    }
}

# Two digits: 7 is "07".
def two(n) {
    if n < 10 { return concat("0", n) }
    return concat(n)
}

def main() {
    window(2 * centre, 2 * centre)
    # Seconds since midnight at ten past ten.
    let start = to_float(10 * 3600 + 10 * 60)
    while is_open() {
        let seconds = start + time()
        let whole = floor(seconds)
        clear()
        face()
        let digits = concat(two(whole / 3600 % 24), ":", two(whole / 60 % 60), ":", two(whole % 60))
        draw_text(digits, centre - text_width(digits, 20) / 2, centre + 50, ink, 20)
        hand(seconds / 43200.0, 90.0, 6.0, color(30, 30, 30))
        hand(seconds / 3600.0, 140.0, 4.0, color(30, 30, 30))
        # The second hand ticks, once a second.
        hand(to_float(whole % 60) / 60.0, 150.0, 1.0, color(200, 30, 30))
        fill(circle(centre, centre, 5), color(200, 30, 30))
        present()
    }
}
