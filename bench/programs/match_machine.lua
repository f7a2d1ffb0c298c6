-- A small register machine: a program of numbered instructions, each a
-- table of an operation code and two operands, run by a loop that
-- dispatches on the code with an if-elseif chain (Lua has no match). The
-- program counts a register down and adds to an accumulator.
local function main()
    -- 0: set r[a] = b    1: add r[a] += r[b]    2: dec r[a] -= 1
    -- 3: jump to b when r[a] ~= 0    4: mul r[a] *= b, mod 1000003    5: halt
    local code = {{0, 0, 0}, {0, 1, 1000000}, {0, 2, 1}, {1, 0, 2}, {4, 2, 7},
                  {1, 0, 1}, {2, 1, 0}, {3, 1, 3}, {5, 0, 0}}
    local r0, r1, r2 = 0, 0, 0
    local pc = 0
    local steps = 0
    local running = true
    while running do
        local ins = code[pc + 1]
        local op = ins[1]
        local a = ins[2]
        local b = ins[3]
        pc = pc + 1
        steps = steps + 1
        if op == 0 then
            if a == 0 then r0 = b elseif a == 1 then r1 = b else r2 = b end
        elseif op == 1 then
            local v = r0
            if b == 1 then v = r1 end
            if b == 2 then v = r2 end
            r0 = (r0 + v) % 1000000007
        elseif op == 2 then
            r1 = r1 - 1
        elseif op == 3 then
            if r1 ~= 0 then pc = b end
        elseif op == 4 then
            r2 = (r2 * b) % 1000003
        elseif op == 5 then
            running = false
        else
            running = false
        end
    end
    print(r0)
    print(steps)
end

main()
