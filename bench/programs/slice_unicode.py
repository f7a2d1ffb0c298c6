# A text of 100,000 characters, a third of them outside ASCII, read one
# character at a time with text[i:i + 1], counting the spaces and the
# (UTF-8) bytes read.
def main():
    text = ""
    for i in range(20000):
        text += "né " + "a€😀bc"[i % 5:i % 5 + 1] + "ü"
    spaces = 0
    nbytes = 0
    for r in range(3):
        i = 0
        while i < 100000:
            c = text[i:i + 1]
            if c == " ":
                spaces += 1
            nbytes += len(c.encode())
            i += 1
    print(len(text.encode()))
    print(spaces)
    print(nbytes)


main()
