# A text grown with text = text + word + " ", and its length read back.
def main() {
    let words = ["alpha", "beta", "gamma", "delta"]
    let total = 0
    for r in 0..10 {
        let text = ""
        for i in 0..20000 {
            text = text + words[(i + r) % 4] + " "
        }
        total += len(text)
    }
    print(total)
}
