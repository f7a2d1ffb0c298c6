# Text built piece by piece: each round appends a number and a separator to
# a text that starts over once it is 60,000 bytes long, and counts the bytes
# built.
def main():
    s = ""
    built = 0
    for i in range(1000000):
        s = s + str(i % 100) + ";"
        if len(s) > 60000:
            built += len(s)
            s = ""
    built += len(s)
    print(built)


main()
