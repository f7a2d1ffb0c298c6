# --check: with `main`, top-level statements other than `let` and `def`
# never run.
# args: --check {script}
# exit: 1
let kept = 1
# expect-stderr: main.ql:7:1: warning: this statement never runs: the program defines `main`, so only the top-level `let` and `def` statements take effect before it is called
print("top level")
# expect-stderr: main.ql:9:1: warning: this statement never runs: the program defines `main`, so only the top-level `let` and `def` statements take effect before it is called
kept = 2
def main() {
    print(kept)
}
# expect-stderr: main.ql:14:1: warning: this statement never runs: the program defines `main`, so only the top-level `let` and `def` statements take effect before it is called
main()
