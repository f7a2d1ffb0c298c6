-- Trial division: the first primes, each candidate divided by the primes
-- found so far (a table grown with appends) up to its square root, leaving
-- the loop with break.
local function main()
    local wanted = 60000
    local primes = {2}
    local count = 1
    local n = 3
    while count < wanted do
        local prime = true
        for _, p in ipairs(primes) do
            if p * p > n then break end
            if n % p == 0 then
                prime = false
                break
            end
        end
        if prime then
            primes[#primes + 1] = n
            count = count + 1
        end
        n = n + 2
    end
    print(primes[#primes])
    print(count)
end

main()
