-- Rows of three added to a grid through a helper: grid = add_row(grid,
-- {a, b, c}), then a sum over the rows.
local function add_row(grid, row)
    grid[#grid + 1] = row
    return grid
end

local function main()
    local total = 0
    for r = 0, 3 do
        local grid = {}
        for i = 0, 149999 do
            grid = add_row(grid, {i, i * 2, (i + r) % 5})
        end
        for _, row in ipairs(grid) do
            total = total + row[1] % 3 + row[3]
        end
    end
    print(total)
end

main()
