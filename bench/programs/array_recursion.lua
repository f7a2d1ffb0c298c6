-- Recursion that passes an array by value: a binary search and a
-- divide-and-conquer sum, each call receiving the whole table and reading it
-- by index (positions are 0-based as in the other twins; the table is
-- 1-based).
local search
search = function(xs, lo, hi, v)
    if lo >= hi then return -1 end
    local mid = (lo + hi) // 2
    local x = xs[mid + 1]
    if x == v then return mid end
    if x < v then return search(xs, mid + 1, hi, v) end
    return search(xs, lo, mid, v)
end

local total
total = function(xs, lo, hi)
    if hi - lo == 1 then return xs[lo + 1] end
    local mid = (lo + hi) // 2
    return total(xs, lo, mid) + total(xs, mid, hi)
end

local function main()
    local n = 4096
    local xs = {}
    for i = 0, n - 1 do
        xs[#xs + 1] = i * 3
    end
    local found = 0
    for k = 0, 360000 - 1 do
        found = found + search(xs, 0, n, (k * 7) % (n * 3))
    end
    local sum = 0
    for r = 0, 120 - 1 do
        sum = sum + total(xs, 0, n) + r
    end
    print(found)
    print(sum)
end

main()
