# A 230 KB text of ASCII characters read one character at a time with
# slice(text, i, i + 1), counting the spaces.
def main() {
    let text = ""
    for i in 0..23000 {
        text += "word " + slice("abcde", i % 5, i % 5 + 1) + "xyz "
    }
    let spaces = 0
    for r in 0..4 {
        let n = len(text)
        let i = 0
        while i < n {
            if slice(text, i, i + 1) == " " { spaces += 1 }
            i += 1
        }
    }
    print(len(text))
    print(spaces)
}
