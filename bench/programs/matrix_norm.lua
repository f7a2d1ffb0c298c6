-- The norm of an infinite matrix by power iteration: a small float function called
-- n * n times per product, over tables built by appending.
local function a(i, j)
    return 1.0 / ((i + j) * (i + j + 1) // 2 + i + 1)
end

local function times(v, n)
    local out = {}
    for i = 0, n - 1 do
        local sum = 0.0
        for j = 0, n - 1 do sum = sum + a(i, j) * v[j + 1] end
        out[#out + 1] = sum
    end
    return out
end

local function times_transposed(v, n)
    local out = {}
    for i = 0, n - 1 do
        local sum = 0.0
        for j = 0, n - 1 do sum = sum + a(j, i) * v[j + 1] end
        out[#out + 1] = sum
    end
    return out
end

local function main()
    local n = 200
    local u = {}
    for i = 1, n do u[i] = 1.0 end
    local v = {}
    for k = 1, 10 do
        v = times_transposed(times(u, n), n)
        u = times_transposed(times(v, n), n)
    end
    local vbv, vv = 0.0, 0.0
    for i = 1, n do
        vbv = vbv + u[i] * v[i]
        vv = vv + v[i] * v[i]
    end
    print(math.floor(math.sqrt(vbv / vv) * 1000000000.0))
end

main()
