-- Records as tables: each round makes a small record with a constructor,
-- reads its fields by name, and keeps the last one to read from in the next
-- round.
local function main()
    local rounds = 1800000
    local total = 0
    local last = {x = 0, y = 0, size = 1, name = "start"}
    for i = 0, rounds - 1 do
        local p = {x = i, y = i * 2, size = i % 10, name = "point"}
        total = total + p.x + p.y * last.size + #p.name
        if p.size > last.size then total = total + last.x end
        last = p
    end
    print(total)
    print(last.name)
end

main()
