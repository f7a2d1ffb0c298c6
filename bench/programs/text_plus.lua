-- A text grown with text = text .. word .. " ", and its length read back.
local function main()
    local words = {"alpha", "beta", "gamma", "delta"}
    local total = 0
    for r = 0, 9 do
        local text = ""
        for i = 0, 19999 do
            text = text .. words[(i + r) % 4 + 1] .. " "
        end
        total = total + #text
    end
    print(total)
end

main()
