#include "driver/line_editor.h"

#include "driver/edit_library.h"

#include <langinfo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quillo {

namespace {

// The history kept between sessions: the last 1,000 inputs, in a file in
// the user's home directory. It is written to a file of its own first and
// then renamed over the old one, so a failed write never leaves a cut-short
// history. A history file that exists but cannot be read, or is not in the
// line editor's format, is left exactly as it is: the session says so once
// and keeps no history. Writing may still fail (a full disk): the session
// then goes on without saving, silently. A symbolic link is followed, so
// the file it names is replaced and the link stays.
constexpr int kHistorySize = 1000;
constexpr const char* kHistoryFile = "/.quillo_history";

std::string history_path() {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') return {};
    return std::string(home) + kHistoryFile;
}

// The file a history path names, through symbolic links (which need not
// lead to an existing file yet).
std::string followed(std::string path) {
    for (int links = 0; links < 40; ++links) {
        char target[4096];
        const ssize_t length = readlink(path.c_str(), target, sizeof target - 1);
        if (length <= 0) break;
        std::string next(target, static_cast<std::size_t>(length));
        if (next[0] != '/') next = path.substr(0, path.rfind('/') + 1) + next;
        path = std::move(next);
    }
    return path;
}

bool is_name_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// libedit reads and shows characters in the locale's encoding; the
// language's texts are UTF-8. Where the environment names no UTF-8 locale,
// the C library's own UTF-8 one is used for the character type alone (the
// rest of the program reads no locale).
void use_utf8_characters() {
    std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    if (codeset == nullptr || std::strcmp(codeset, "UTF-8") != 0) {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
}

} // namespace

struct LineEditor::State {
    EditLine* editor = nullptr;
    History* history = nullptr;
    std::string history_file;
    std::string prompt;
    Completer completer;

    ~State() {
        if (editor != nullptr) edit::el_end(editor);
        if (history != nullptr) edit::history_end(history);
    }

    void save_history() const {
        if (history_file.empty()) return;
        HistEvent event;
        const std::string temporary = history_file + ".new";
        if (edit::history(history, &event, H_SAVE, temporary.c_str()) < 0) {
            std::remove(temporary.c_str());
            return;
        }
        chmod(temporary.c_str(), 0600);
        if (std::rename(temporary.c_str(), history_file.c_str()) != 0) {
            std::remove(temporary.c_str());
        }
    }
};

namespace {

// Reads the history file, if there is one; one that cannot be read, or is
// not a history file, is not used (and so never overwritten).
void load_history(LineEditor::State& state) {
    const char* path = state.history_file.c_str();
    struct stat info {};
    const char* problem = nullptr;
    if (stat(path, &info) != 0) {
        if (errno == ENOENT) return; // made by the first input
        problem = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        problem = "not a file";
    } else if (access(path, R_OK | W_OK) != 0) {
        problem = std::strerror(errno);
    } else if (info.st_size > 0) {
        HistEvent event;
        if (edit::history(state.history, &event, H_LOAD, path) < 0)
            problem = "not a history file of this program";
    }
    if (problem == nullptr) return;
    const std::string line = std::string("quillo: the history file ") + path + " cannot be used (" +
                             problem +
                             "); it is left as it is, and this session's inputs are "
                             "not saved\n";
    std::fputs(line.c_str(), stderr);
    state.history_file.clear();
}

char* show_prompt(EditLine* editor) {
    LineEditor::State* state = nullptr;
    edit::el_get(editor, EL_CLIENTDATA, &state);
    return state->prompt.data();
}

// Tab: completes the name before the cursor as far as the names that fit
// agree, or lists them when they agree no further. With no name before the
// cursor it indents instead, as a Tab key does in an editor.
unsigned char complete(EditLine* editor, int) {
    LineEditor::State* state = nullptr;
    edit::el_get(editor, EL_CLIENTDATA, &state);
    const LineInfo* line = edit::el_line(editor);
    const char* start = line->cursor;
    while (start > line->buffer && is_name_char(start[-1]))
        --start;
    const std::string prefix(start, line->cursor);
    if (prefix.empty()) {
        edit::el_insertstr(editor, "    ");
        return CC_REFRESH;
    }
    std::vector<std::string> names = state->completer(prefix);
    if (names.empty()) return CC_ERROR;
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::size_t common = names.front().size();
    for (const std::string& n : names) {
        std::size_t k = 0;
        while (k < common && k < n.size() && n[k] == names.front()[k])
            ++k;
        common = k;
    }
    if (common > prefix.size()) {
        edit::el_insertstr(editor,
                           names.front().substr(prefix.size(), common - prefix.size()).c_str());
        return CC_REFRESH;
    }
    if (names.size() == 1) return CC_NORM;
    std::string list = "\n";
    for (const std::string& n : names) {
        list += n;
        list += "  ";
    }
    list += "\n";
    std::fputs(list.c_str(), stdout);
    return CC_REDISPLAY;
}

} // namespace

std::unique_ptr<LineEditor> LineEditor::open_on_terminal(Completer completer) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) || !edit::load_edit()) return nullptr;
    use_utf8_characters();
    auto state = std::make_unique<State>();
    state->completer = std::move(completer);
    state->history = edit::history_init();
    state->editor = edit::el_init("quillo", stdin, stdout, stderr);
    if (state->history == nullptr || state->editor == nullptr) return nullptr;
    HistEvent event;
    edit::history(state->history, &event, H_SETSIZE, kHistorySize);
    // Typing the same input twice in a row keeps one entry.
    edit::history(state->history, &event, H_SETUNIQUE, 1);
    state->history_file = followed(history_path());
    if (!state->history_file.empty()) load_history(*state);
    EditLine* el = state->editor;
    edit::el_set(el, EL_CLIENTDATA, state.get());
    edit::el_set(el, EL_EDITOR, "emacs");
    edit::el_set(el, EL_PROMPT, show_prompt);
    edit::el_set(el, EL_HIST, edit::history, state->history);
    edit::el_set(el, EL_ADDFN, "quillo-complete", "Complete a name", complete);
    edit::el_set(el, EL_BIND, "^I", "quillo-complete", nullptr);
    // The keys a terminal's shell has taught: Ctrl-R searches the history
    // as one types, Ctrl-W deletes the word before the cursor, Ctrl-U all
    // before the cursor.
    edit::el_set(el, EL_BIND, "^R", "em-inc-search-prev", nullptr);
    edit::el_set(el, EL_BIND, "^W", "ed-delete-prev-word", nullptr);
    edit::el_set(el, EL_BIND, "^U", "vi-kill-line-prev", nullptr);
    return std::unique_ptr<LineEditor>(new LineEditor(std::move(state)));
}

LineEditor::LineEditor(std::unique_ptr<State> state) : state_(std::move(state)) {}

LineEditor::~LineEditor() = default;

bool LineEditor::read_line(const char* prompt, std::string& line) {
    state_->prompt = prompt;
    std::fflush(stdout);
    int count = 0;
    const char* text = edit::el_gets(state_->editor, &count);
    if (text == nullptr || count <= 0) {
        line.clear();
        return false;
    }
    line.assign(text, static_cast<std::size_t>(count));
    return true;
}

void LineEditor::remember(std::string_view input) {
    HistEvent event;
    const std::string entry(input);
    edit::history(state_->history, &event, H_ENTER, entry.c_str());
    state_->save_history();
}

} // namespace quillo
