-- A text of 100,000 characters, a third of them outside ASCII, read one
-- character at a time (a byte position stepped with utf8.offset), counting
-- the spaces and the bytes read.
local function main()
    local pieces = {"a", "€", "😀", "b", "c"}
    local parts = {}
    for i = 0, 19999 do
        parts[#parts + 1] = "né " .. pieces[i % 5 + 1] .. "ü"
    end
    local text = table.concat(parts)
    local spaces = 0
    local bytes = 0
    for r = 0, 2 do
        local pos = 1
        local i = 0
        while i < 100000 do
            local next_pos = utf8.offset(text, 2, pos)
            local c = string.sub(text, pos, next_pos - 1)
            if c == " " then spaces = spaces + 1 end
            bytes = bytes + #c
            pos = next_pos
            i = i + 1
        end
    end
    print(#text)
    print(spaces)
    print(bytes)
end

main()
