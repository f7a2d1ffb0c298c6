-- Reads of a caller's locals: the helpers read `scale`, `offset` and
-- `limit`, locals of the enclosing function (Lua's nearest equivalent of
-- Quillo's dynamic scoping is an upvalue), and the deeper helper reads them
-- two calls down.
local function main()
    local scale = 3
    local offset = 11
    local limit = 1000

    local function clip(v)
        if v > limit then return v % limit end
        return v
    end

    local function step(i)
        return clip(i * scale + offset)
    end

    local total = 0
    for i = 0, 4500000 - 1 do
        total = total + step(i)
    end
    print(total)
end

main()
