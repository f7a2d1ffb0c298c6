# Growth: an ASCII text of n characters read a character at a time with
# slice(text, i, i + 1) (see push.ql).
def main() {
    let n = 50000
    let text = ""
    for i in 0..n { text += slice("ab cd", i % 5, i % 5 + 1) }
    let spaces = 0
    for r in 0..5 {
        for i in 0..n {
            if slice(text, i, i + 1) == " " { spaces += 1 }
        }
    }
    print(spaces)
}
