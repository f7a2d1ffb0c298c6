#include "graphics/input_state.h"

#include <array>

namespace quillo {

namespace {

// The named keys, then "a" to "z" (index 12 on), then "0" to "9" (38 on).
constexpr std::array<std::string_view, 12> kNamedKeys = {"left",      "right", "up",     "down",
                                                         "space",     "enter", "escape", "tab",
                                                         "backspace", "shift", "ctrl",   "alt"};
constexpr int kFirstLetter = 12;
constexpr int kFirstDigit = kFirstLetter + 26;
static_assert(kFirstDigit + 10 == kKeyCount);

// The key of an SDL key code, or -1 for a key that has no name. Both Shift
// keys are "shift" (and so on), and the keypad's Enter is "enter".
int key_of(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return kFirstLetter + (code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return kFirstDigit + (code - SDLK_0);
    switch (code) {
    case SDLK_LEFT: return 0;
    case SDLK_RIGHT: return 1;
    case SDLK_UP: return 2;
    case SDLK_DOWN: return 3;
    case SDLK_SPACE: return 4;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 5;
    case SDLK_ESCAPE: return 6;
    case SDLK_TAB: return 7;
    case SDLK_BACKSPACE: return 8;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return 9;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return 10;
    case SDLK_LALT:
    case SDLK_RALT: return 11;
    default: return -1;
    }
}

} // namespace

int key_index(std::string_view name) {
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= 'a' && c <= 'z') return kFirstLetter + (c - 'a');
        if (c >= '0' && c <= '9') return kFirstDigit + (c - '0');
        return -1;
    }
    for (std::size_t i = 0; i < kNamedKeys.size(); ++i) {
        if (kNamedKeys[i] == name) return static_cast<int>(i);
    }
    return -1;
}

int button_index(std::string_view name) {
    if (name == "left") return 0;
    if (name == "middle") return 1;
    if (name == "right") return 2;
    return -1;
}

void InputState::take(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        key(event.key.keysym.sym, event.type == SDL_KEYDOWN, event.key.repeat != 0);
        break;
    case SDL_MOUSEMOTION:
        mouse_x_ = event.motion.x;
        mouse_y_ = event.motion.y;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        mouse_x_ = event.button.x;
        mouse_y_ = event.button.y;
        button(event.button.button, event.type == SDL_MOUSEBUTTONDOWN);
        break;
    default: break;
    }
}

void InputState::key(SDL_Keycode code, bool down, bool repeat) {
    const int k = key_of(code);
    if (k < 0) return;
    // A key held long enough repeats its key-down events; only the first
    // is a press.
    if (down && !repeat) keys_pressed_.set(static_cast<std::size_t>(k));
    keys_held_.set(static_cast<std::size_t>(k), down);
}

void InputState::button(std::uint8_t sdl_button, bool down) {
    int b = -1;
    if (sdl_button == SDL_BUTTON_LEFT) b = 0;
    if (sdl_button == SDL_BUTTON_MIDDLE) b = 1;
    if (sdl_button == SDL_BUTTON_RIGHT) b = 2;
    if (b < 0) return;
    if (down) buttons_pressed_.set(static_cast<std::size_t>(b));
    buttons_held_.set(static_cast<std::size_t>(b), down);
}

} // namespace quillo
