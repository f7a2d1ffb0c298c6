-- A 230 KB text of ASCII characters read one character at a time with
-- string.sub(text, i, i), counting the spaces.
local function main()
    local parts = {}
    for i = 0, 22999 do
        parts[#parts + 1] = "word " .. string.sub("abcde", i % 5 + 1, i % 5 + 1) .. "xyz "
    end
    local text = table.concat(parts)
    local spaces = 0
    for r = 0, 3 do
        local n = #text
        local i = 0
        while i < n do
            if string.sub(text, i + 1, i + 1) == " " then spaces = spaces + 1 end
            i = i + 1
        end
    end
    print(#text)
    print(spaces)
end

main()
