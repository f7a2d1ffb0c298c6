# A text grown with text = text + word + " ", and its length read back.
def main():
    words = ["alpha", "beta", "gamma", "delta"]
    total = 0
    for r in range(10):
        text = ""
        for i in range(20000):
            text = text + words[(i + r) % 4] + " "
        total += len(text)
    print(total)


main()
