# Text built piece by piece with concat: each round appends a number and a
# separator to a text that starts over once it is 60,000 bytes long, and
# counts the bytes built.
def main() {
    let s = ""
    let built = 0
    for i in 0..1000000 {
        s = concat(s, i % 100, ";")
        if len(s) > 60000 {
            built += len(s)
            s = ""
        }
    }
    built += len(s)
    print(built)
}
