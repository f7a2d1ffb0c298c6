// key_down, key_pressed, mouse_x, mouse_y, mouse_down and mouse_pressed:
// the keyboard and the mouse as the last present() saw them.
#include <string>

#include "graphics/graphics_builtins.h"
#include "graphics/graphics_state.h"
#include "interpreter/runtime.h"

namespace quillo {

namespace {

// The index that a name argument gives by `index_of`, or -1 (with the
// reason kept for --warn) when it is no text or no name that `index_of`
// knows.
int named(Runtime& in, const Value& name, int (*index_of)(std::string_view), const char* what,
          const char* names) {
    if (!name.is(Value::String)) {
        explain_null(in, [&] {
            return std::string("takes a ") + what + " name as a text (" + names +
                   "): the call yields null";
        });
        return -1;
    }
    const int index = index_of(name.text());
    if (index < 0) {
        explain_null(in, [&] {
            return "does not know the " + std::string(what) + " name \"" +
                   std::string(name.text()) + "\" (" + names + "): the call yields null";
        });
    }
    return index;
}

constexpr const char* kKeyNames =
    "\"left\", \"space\", \"enter\", \"shift\", \"a\", \"7\" and so on";
constexpr const char* kButtonNames = "\"left\", \"middle\" or \"right\"";

// key_down and key_pressed: null for a name no key has; false without a
// window.
template <bool Pressed> Value key_state(Runtime& in, const Arguments& args) {
    const Value name = args.value(0);
    if (in.stopped()) return Value();
    const int key = named(in, name, key_index, "key", kKeyNames);
    if (key < 0) return Value();
    const InputState* input = graphics_state(in).input();
    if (input == nullptr) return Value::boolean(false);
    return Value::boolean(Pressed ? input->key_pressed(key) : input->key_down(key));
}

// mouse_down and mouse_pressed: the left button unless another is named.
template <bool Pressed> Value button_state(Runtime& in, const Arguments& args) {
    int button = 0;
    if (!args.empty()) {
        const Value name = args.value(0);
        if (in.stopped()) return Value();
        button = named(in, name, button_index, "mouse button", kButtonNames);
        if (button < 0) return Value();
    }
    const InputState* input = graphics_state(in).input();
    if (input == nullptr) return Value::boolean(false);
    return Value::boolean(Pressed ? input->button_pressed(button) : input->button_down(button));
}

Value mouse_position(Runtime& in, bool x) {
    const InputState* input = graphics_state(in).input();
    if (input == nullptr) {
        explain_null(in, "yields null: no window is open");
        return Value();
    }
    return Value::number(x ? input->mouse_x() : input->mouse_y());
}

} // namespace

Value builtin_key_down(Runtime& in, const Arguments& args) {
    return key_state<false>(in, args);
}

Value builtin_key_pressed(Runtime& in, const Arguments& args) {
    return key_state<true>(in, args);
}

Value builtin_mouse_x(Runtime& in, const Arguments&) {
    return mouse_position(in, true);
}

Value builtin_mouse_y(Runtime& in, const Arguments&) {
    return mouse_position(in, false);
}

Value builtin_mouse_down(Runtime& in, const Arguments& args) {
    return button_state<false>(in, args);
}

Value builtin_mouse_pressed(Runtime& in, const Arguments& args) {
    return button_state<true>(in, args);
}

} // namespace quillo
