# Catch: move the paddle with the arrow keys (or A and D) and catch the
# falling stars. Each star caught scores a point; each one that reaches the
# ground costs one of three lives, and the stars come faster as time goes
# on. After the last life, Space starts a new game. Escape or the close
# button ends it.
#
# The keyboard is read with key_down (held: the paddle moves every frame)
# and key_pressed (one press, one action); random_int picks where a star
# falls, time() paces them, and draw_text shows the score.
let width = 480
let height = 360
let paddle_width = 80
let paddle_top = height - 30
let white = color(240, 240, 240)

# A star is [x, y, speed]: its centre and how far it falls each frame.
def fall(star) {
    return [star[0], star[1] + star[2], star[2]]
}

def caught(star, paddle) {
    let level = star[1] >= paddle_top - 8 and star[1] <= paddle_top + 10
    return level and star[0] >= paddle - 8 and star[0] <= paddle + paddle_width + 8
}

# A line of text centred across the window.
def centred(text, y, size) {
    draw_text(text, (width - text_width(text, size)) / 2, y, white, size)
}

def main() {
    window(width, height)
    let paddle = (width - paddle_width) / 2
    let stars = []
    let score = 0
    let lives = 3
    let started = time()
    let next_star = started
    while is_open() {
        if lives > 0 {
            if key_down("left") or key_down("a") { paddle -= 7 }
            if key_down("right") or key_down("d") { paddle += 7 }
            if paddle < 0 { paddle = 0 }
            if paddle > width - paddle_width { paddle = width - paddle_width }
            # Every ten seconds the stars come faster and more often.
            let level = floor((time() - started) / 10.0)
            if time() >= next_star {
                stars = push(stars, [random_int(10, width - 10), 0, random_int(2, 3 + level)])
                next_star = time() + 1.2 / to_float(level + 1)
            }
            let falling = []
            for star in stars {
                let moved = fall(star)
                if caught(moved, paddle) {
                    score += 1
                } else {
                    if moved[1] > height {
                        lives -= 1
                    } else {
                        falling = push(falling, moved)
                    }
                }
            }
            stars = falling
        } else {
            if key_pressed("space") {
                stars = []
                score = 0
                lives = 3
                started = time()
                next_star = started
            }
        }

        clear()
        for star in stars {
            fill(circle(star[0], star[1], 8), color(255, 215, 60))
        }
        fill(rect(paddle, paddle_top, paddle_width, 10), color(80, 190, 255))
        draw_text(concat("Score ", score), 10, 8, white)
        let lives_text = concat("Lives ", lives)
        draw_text(lives_text, width - 10 - text_width(lives_text), 8, white)
        if lives == 0 {
            centred("Game over", 130, 40)
            centred("Space plays again", 190, 16)
        }
        present()
    }
}
