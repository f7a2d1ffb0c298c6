# A small register machine: a program of numbered instructions, each a
# list of an operation code and two operands, run by a loop that dispatches
# on the code with match. The program counts a register down and adds to an
# accumulator.
def main():
    # 0: set r[a] = b    1: add r[a] += r[b]    2: dec r[a] -= 1
    # 3: jump to b when r[a] != 0    4: mul r[a] *= b, mod 1000003    5: halt
    code = [[0, 0, 0], [0, 1, 1000000], [0, 2, 1], [1, 0, 2], [4, 2, 7],
            [1, 0, 1], [2, 1, 0], [3, 1, 3], [5, 0, 0]]
    r0 = 0
    r1 = 0
    r2 = 0
    pc = 0
    steps = 0
    running = True
    while running:
        ins = code[pc]
        op = ins[0]
        a = ins[1]
        b = ins[2]
        pc += 1
        steps += 1
        match op:
            case 0:
                if a == 0:
                    r0 = b
                elif a == 1:
                    r1 = b
                else:
                    r2 = b
            case 1:
                v = r0
                if b == 1:
                    v = r1
                if b == 2:
                    v = r2
                r0 = (r0 + v) % 1000000007
            case 2:
                r1 -= 1
            case 3:
                if r1 != 0:
                    pc = b
            case 4:
                r2 = (r2 * b) % 1000003
            case 5:
                running = False
            case _:
                running = False
    print(r0)
    print(steps)


main()
