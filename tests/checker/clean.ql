# --check on a program with nothing to report: silence and status 0, and the
# program does not run.
# args: --check {script}
def main() {
    let xs = [1, 2, 3]
    for x in xs { print(x) }
}
