-- Nested range loops with floor and sqrt: for every pair (i, j) of a square
-- grid, the integer square root of i * j + 1 and a remainder are summed.
local function main()
    local n = 2000
    local total = 0
    for i = 0, n - 1 do
        for j = 0, n - 1 do
            total = total + math.floor(math.sqrt(i * j + 1)) + (i + j) % 7
        end
    end
    print(total)
end

main()
