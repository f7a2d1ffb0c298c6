// What the keyboard and the mouse did, as present() last saw it: the keys
// and buttons held, those that went down since the present() before, and
// where the pointer is.
#pragma once

#include <SDL2/SDL_events.h>

#include <bitset>
#include <cstdint>
#include <string_view>

namespace quillo {

// The keys a script can ask about, by name: "left", "space", "a", "7", ...
// (see key_index). Letters and digits are named by the key, whatever the
// keyboard layout makes them print, and in lower case whether or not Shift
// or Caps Lock is on.
inline constexpr std::size_t kKeyCount = 48;
// The index of a key name, or -1 for a name no key has.
int key_index(std::string_view name);

// The mouse buttons a script can ask about: "left", "middle", "right".
inline constexpr std::size_t kButtonCount = 3;
// The index of a button name, or -1.
int button_index(std::string_view name);

class InputState {
  public:
    // Starts a frame: what went down before it is forgotten.
    void begin_frame() {
        keys_pressed_.reset();
        buttons_pressed_.reset();
    }
    // Takes one event of the window.
    void take(const SDL_Event& event);

    bool key_down(int key) const { return keys_held_[key]; }
    bool key_pressed(int key) const { return keys_pressed_[key]; }
    bool button_down(int button) const { return buttons_held_[button]; }
    bool button_pressed(int button) const { return buttons_pressed_[button]; }
    std::int32_t mouse_x() const { return mouse_x_; }
    std::int32_t mouse_y() const { return mouse_y_; }

  private:
    void key(SDL_Keycode code, bool down, bool repeat);
    void button(std::uint8_t sdl_button, bool down);

    std::bitset<kKeyCount> keys_held_, keys_pressed_;
    std::bitset<kButtonCount> buttons_held_, buttons_pressed_;
    std::int32_t mouse_x_ = 0;
    std::int32_t mouse_y_ = 0;
};

} // namespace quillo
