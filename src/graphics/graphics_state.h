// The graphics state of an interpreter: the window with its renderer, the
// event source, and the two flags. Nothing here touches SDL until the
// `window` built-in opens the window.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "graphics/canvas.h"
#include "graphics/font.h"
#include "graphics/frame_pacing.h"
#include "graphics/graphics_context.h"
#include "graphics/input_state.h"
#include "interpreter/runtime.h"

namespace quillo {

class GraphicsState final : public Extension {
  public:
    GraphicsState();
    // Releases the renderer, then the window, then the video and the event
    // subsystems, and shuts SDL down.
    ~GraphicsState();
    GraphicsState(const GraphicsState&) = delete;
    GraphicsState& operator=(const GraphicsState&) = delete;

    // Opens the window of the given size once. Only the first success
    // counts; a failure is reported on standard error, releases whatever
    // the attempt created, and leaves the state as it was.
    void open_window(std::uint32_t width, std::uint32_t height);

    // True from a successful open_window until present() sees a quit
    // request or the Escape key.
    bool is_open() const { return window_open_; }
    // The window's current size as SDL reports it; false without a window.
    bool window_size(std::uint32_t& width, std::uint32_t& height) const;
    // Waits until the frame is due (see frame_pacing.h), shows it, then
    // takes every pending event. Without a window nothing waits.
    void present();

    // The keys and the mouse as the last present() saw them, or nullptr
    // when there is no window.
    const InputState* input() const { return event_pump_ ? &input_ : nullptr; }

    // The font of draw_text and text_width, loaded when first used.
    TextFont& font() {
        if (!font_) font_ = std::make_unique<TextFont>();
        return *font_;
    }

    // Where drawing goes, or nullptr when there is no window.
    Canvas* canvas() const { return canvas_; }
    // Draws into the given canvas instead, with no window (for tests of the
    // painting built-ins without SDL). The canvas must outlive its use.
    void attach_canvas(Canvas* canvas) { canvas_ = canvas; }

  private:
    void lose_display();

    // Declared in the reverse of their release order.
    std::optional<EventPump> event_pump_;
    InputState input_;
    std::optional<GraphicsContext> graphics_;
    bool graphics_started_ = false;
    bool window_open_ = false;
    Canvas* canvas_ = nullptr;
    FramePacer pacer_;
    // Released first (its fonts before SDL shuts down).
    std::unique_ptr<TextFont> font_;
};

// The graphics state of an interpreter, made when a built-in first asks
// for it and released with the interpreter.
GraphicsState& graphics_state(Runtime& in);

} // namespace quillo
