# -h (or --help) in the path's place: the usage on standard output, status 0,
# and nothing runs.
# args: -v -h {script}
print("not run")
# expect: Usage: quillo [-v] [--warn] [--fps N] SCRIPT.ql
# expect:                                run a script (its name must end in .ql)
# expect:        quillo [-v] [--warn] [--fps N]
# expect:                                type code at the >>> prompt; 'exit', 'quit'
# expect:                                or Ctrl-D ends it, Ctrl-C stops what runs
# expect:        quillo --check [SCRIPT.ql]
# expect:                                report likely mistakes without running
# expect:                                (no script: the program on standard input)
# expect:        quillo --lsp                serve an editor (the language server
# expect:                                protocol on standard input and output)
# expect:        quillo --help | -h | --version
# expect:
# expect: Switches (before or after the script):
# expect:   -v, --verbose   log each phase and its time on standard error
# expect:   --check         lex and parse only, and report on standard error what
# expect:                   was skipped, dropped or is never defined, one line
# expect:                   each: FILE:LINE:COLUMN: warning: MESSAGE
# expect:   --warn          run, and report (same form) the first time each place
# expect:                   gives null for a reason the language does not show: an
# expect:                   undefined name, mixed kinds, an index out of range...
# expect:   --fps N         show at most N frames a second in a window (60 unless
# expect:                   set; 0 shows each frame at once)
# expect:   --lsp           be a language server for an editor: --check's findings
# expect:                   as you type, hover, completion, go to definition
# expect:   -h, --help      show this help and end
# expect:       --version   show the version and end
# expect:
# expect: Exit status:
# expect:   0       the script ran, whatever happened inside it; the prompt ended;
# expect:           --check found nothing
# expect:   1       not a .ql path, a bad --fps, the file could not be read, or
# expect:           the program is nested too deeply or too large for memory;
# expect:           --check found something
# expect:   128+N   stopped by signal N (130 for Ctrl-C, 143 for SIGTERM)
# expect:
# expect: The language guide is docs/language.md beside the sources, and
# expect: share/doc/quillo/language.md where quillo is installed (with the
# expect: examples); `man quillo` says the same as this.
