-- Text built piece by piece: each round appends a number and a separator to
-- a text that starts over once it is 60,000 bytes long, and counts the bytes
-- built. Lua strings are immutable, so a buffer table joined by table.concat
-- is the idiomatic way; its length is kept alongside.
local function main()
    local parts = {}
    local length = 0
    local built = 0
    for i = 0, 1000000 - 1 do
        local piece = tostring(i % 100) .. ";"
        parts[#parts + 1] = piece
        length = length + #piece
        if length > 60000 then
            built = built + #table.concat(parts)
            parts = {}
            length = 0
        end
    end
    built = built + #table.concat(parts)
    print(built)
end

main()
