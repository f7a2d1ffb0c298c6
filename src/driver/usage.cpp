/*
 * Gives the texts that driver_main writes to standard output for --help and --version, after which
 * it ends with status 0; the fps check there runs only for Request::Run, so both texts print even
 * with a bad --fps.
 */
#include "driver/usage.h"

// The build passes the project's version (CMake's project version) to this
// file alone.
#ifndef QUILLO_VERSION
#define QUILLO_VERSION "unknown"
#endif

namespace quillo {

// The pieces are adjacent literals that the compiler joins into one, so the help costs a single
// string. The column alignment is spaces typed by hand: a longer switch name needs its description
// lines shifted to match.
std::string usage_text() {
    // The exit statuses listed below follow run_script and driver_main: 128+N is what run_script
    // returns after a stop signal, and 1 covers the failures they report before or after running.
    return "Usage: quillo [-v] [--warn] [--fps N] SCRIPT.ql\n"
           "                               run a script (its name must end in .ql)\n"
           "       quillo [-v] [--warn] [--fps N]\n"
           "                               type code at the >>> prompt; 'exit', 'quit'\n"
           "                               or Ctrl-D ends it, Ctrl-C stops what runs\n"
           "       quillo --check [SCRIPT.ql]\n"
           "                               report likely mistakes without running\n"
           "                               (no script: the program on standard input)\n"
           "       quillo --lsp                serve an editor (the language server\n"
           "                               protocol on standard input and output)\n"
           "       quillo --help | -h | --version\n"
           "\n"
           "Switches (before or after the script):\n"
           "  -v, --verbose   log each phase and its time on standard error\n"
           "  --check         lex and parse only, and report on standard error what\n"
           "                  was skipped, dropped or is never defined, one line\n"
           "                  each: FILE:LINE:COLUMN: warning: MESSAGE\n"
           "  --warn          run, and report (same form) the first time each place\n"
           "                  gives null for a reason the language does not show: an\n"
           "                  undefined name, mixed kinds, an index out of range...\n"
           "  --fps N         show at most N frames a second in a window (60 unless\n"
           "                  set; 0 shows each frame at once)\n"
           "  --lsp           be a language server for an editor: --check's findings\n"
           "                  as you type, hover, completion, go to definition\n"
           "  -h, --help      show this help and end\n"
           "      --version   show the version and end\n"
           "\n"
           "Exit status:\n"
           "  0       the script ran, whatever happened inside it; the prompt ended;\n"
           "          --check found nothing\n"
           "  1       not a .ql path, a bad --fps, the file could not be read, or\n"
           "          the program is nested too deeply or too large for memory;\n"
           "          --check found something\n"
           "  128+N   stopped by signal N (130 for Ctrl-C, 143 for SIGTERM)\n"
           "\n"
           "The language guide is docs/language.md beside the sources, and\n"
           "share/doc/quillo/language.md where quillo is installed (with the\n"
           "examples); `man quillo` says the same as this.\n";
}

// QUILLO_VERSION is pasted into the literal by adjacent-string joining, so it must expand to a
// string literal; built without it, the text reads "quillo unknown".
std::string version_text() {
    return "quillo " QUILLO_VERSION "\n";
}

} // namespace quillo
