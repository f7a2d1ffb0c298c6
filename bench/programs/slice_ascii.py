# A 230 KB text of ASCII characters read one character at a time with
# text[i:i + 1], counting the spaces.
def main():
    text = ""
    for i in range(23000):
        text += "word " + "abcde"[i % 5:i % 5 + 1] + "xyz "
    spaces = 0
    for r in range(4):
        n = len(text)
        i = 0
        while i < n:
            if text[i:i + 1] == " ":
                spaces += 1
            i += 1
    print(len(text))
    print(spaces)


main()
