-- One large table: four million appends onto the same table, then a loop
-- over it and reads by index (1-based).
local function main()
    local n = 4000000
    local xs = {}
    for i = 0, n - 1 do
        xs[#xs + 1] = i % 1000
    end
    local total = 0
    for _, v in ipairs(xs) do
        total = total + v
    end
    local j = 0
    while j < n do
        total = total + xs[j + 1]
        j = j + 1000
    end
    print(total)
end

main()
