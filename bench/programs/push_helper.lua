-- An array built through a helper: xs = add(xs, v), where add appends to
-- its parameter (the caller's table) and returns it.
local function add(xs, v)
    xs[#xs + 1] = v
    return xs
end

local function main()
    local total = 0
    for r = 0, 9 do
        local xs = {}
        for i = 0, 199999 do
            xs = add(xs, (i + r) % 7)
        end
        total = total + #xs + xs[r + 1] + xs[#xs]
    end
    print(total)
end

main()
