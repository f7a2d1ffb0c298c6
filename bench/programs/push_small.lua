-- Many small arrays: each round builds a table of eight elements with
-- appends and reads two of them back by index (1-based).
local function main()
    local rounds = 750000
    local total = 0
    for r = 0, rounds - 1 do
        local xs = {}
        for i = 0, 7 do
            xs[#xs + 1] = r + i
        end
        total = total + xs[4] + xs[8] + #xs
    end
    print(total)
end

main()
