# Records as dicts: each round makes a small record with a literal, reads
# its fields by name, and keeps the last one to read from in the next round.
def main() {
    let rounds = 1800000
    let total = 0
    let last = {x: 0, y: 0, size: 1, name: "start"}
    for i in 0..rounds {
        let p = {x: i, y: i * 2, size: i % 10, name: "point"}
        total += p.x + p.y * last.size + len(p.name)
        if p.size > last.size { total += last.x }
        last = p
    }
    print(total)
    print(last.name)
}
