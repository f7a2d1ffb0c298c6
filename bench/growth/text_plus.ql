# Growth: text = text + word + " " on a text of n words, with an older
# text still held by another variable (see push.ql).
def main() {
    let n = 50000
    let total = 0
    for r in 0..5 {
        let text = ""
        let older = text
        for i in 0..n {
            older = text
            text = text + "word" + " "
        }
        total += len(text) + len(older)
    }
    print(total)
}
