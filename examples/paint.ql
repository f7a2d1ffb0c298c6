# Paint: draw with the mouse. Hold the left button and move to paint; the
# keys 1 to 5 pick a colour, the up and down arrows change the brush, and
# C or the right button clears the picture. Escape or the close button
# ends it.
#
# The mouse is read with mouse_x and mouse_y (where the pointer is),
# mouse_down (a button held) and mouse_pressed (a click). Each piece of a
# stroke is kept, and the whole picture is drawn again every frame.
let width = 640
let height = 480
let palette = [color(240, 240, 240), color(230, 60, 60), color(60, 200, 90),
               color(70, 130, 240), color(250, 210, 60)]
let names = ["white", "red", "green", "blue", "yellow"]

# A thick piece of a stroke from (x1, y1) to (x2, y2): a round dab at its
# end and, between its ends, a band of two triangles as wide as the brush.
def dab(x1, y1, x2, y2, size, c) {
    fill(circle(x2, y2, size), c)
    let dx = to_float(x2 - x1)
    let dy = to_float(y2 - y1)
    let length = sqrt(dx * dx + dy * dy)
    if length > 0.0 {
        # The brush's half-width across the stroke's direction.
        let ox = round(-dy * to_float(size) / length)
        let oy = round(dx * to_float(size) / length)
        fill(triangle(x1 + ox, y1 + oy, x2 + ox, y2 + oy, x2 - ox, y2 - oy), c)
        fill(triangle(x1 + ox, y1 + oy, x2 - ox, y2 - oy, x1 - ox, y1 - oy), c)
    }
}

def main() {
    window(width, height)
    # Each piece is [x1, y1, x2, y2, size, colour number].
    let pieces = []
    let chosen = 0
    let size = 4
    let last_x = mouse_x()
    let last_y = mouse_y()
    while is_open() {
        let x = mouse_x()
        let y = mouse_y()
        if mouse_pressed() {
            # A click starts a new stroke where the pointer is.
            last_x = x
            last_y = y
        }
        if mouse_down() and (x != last_x or y != last_y or mouse_pressed()) {
            pieces = push(pieces, [last_x, last_y, x, y, size, chosen])
        }
        last_x = x
        last_y = y
        for k in 1..6 {
            if key_pressed(concat(k)) { chosen = k - 1 }
        }
        if key_pressed("up") and size < 40 { size += 2 }
        if key_pressed("down") and size > 2 { size -= 2 }
        if key_pressed("c") or mouse_pressed("right") { pieces = [] }

        clear()
        for p in pieces {
            dab(p[0], p[1], p[2], p[3], p[4], palette[p[5]])
        }
        # The brush under the pointer, and what is chosen.
        draw(circle(x, y, size), palette[chosen])
        fill(rect(0, 0, width, 28), color(40, 40, 50))
        draw_text(concat("Brush: ", names[chosen], ", ", size, " px   1-5 colour, ",
                         "up/down size, C clears"), 8, 6, color(220, 220, 220))
        present()
    }
}
