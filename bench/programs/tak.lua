-- Takeuchi's function: deep three-argument recursion, comparisons and
-- subtractions.
local function tak(x, y, z)
    if y >= x then return z end
    return tak(tak(x - 1, y, z), tak(y - 1, z, x), tak(z - 1, x, y))
end

local function main()
    print(tak(24, 16, 8))
end

main()
