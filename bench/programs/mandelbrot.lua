-- The Mandelbrot set by escape time on a grid of points: float arithmetic
-- and comparisons in a while loop. Prints the points that stayed inside and
-- the iterations taken by all of them.
local function main()
    local size = 400
    local limit = 80
    local scale = size + 0.0
    local inside = 0
    local steps = 0
    for y = 0, size - 1 do
        local ci = (y + 0.0) * 2.0 / scale - 1.0
        for x = 0, size - 1 do
            local cr = (x + 0.0) * 3.0 / scale - 2.0
            local zr = 0.0
            local zi = 0.0
            local k = 0
            while k < limit and zr * zr + zi * zi <= 4.0 do
                local t = zr * zr - zi * zi + cr
                zi = 2.0 * zr * zi + ci
                zr = t
                k = k + 1
            end
            if k == limit then inside = inside + 1 end
            steps = steps + k
        end
    end
    print(inside)
    print(steps)
end

main()
