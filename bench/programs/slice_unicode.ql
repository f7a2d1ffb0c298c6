# A text of 100,000 characters, a third of them outside ASCII, read one
# character at a time with slice(text, i, i + 1), counting the spaces and
# the bytes read.
def main() {
    let text = ""
    for i in 0..20000 {
        text += "né " + slice("a€😀bc", i % 5, i % 5 + 1) + "ü"
    }
    let spaces = 0
    let bytes = 0
    for r in 0..3 {
        let i = 0
        while i < 100000 {
            let c = slice(text, i, i + 1)
            if c == " " { spaces += 1 }
            bytes += len(c)
            i += 1
        }
    }
    print(len(text))
    print(spaces)
    print(bytes)
}
