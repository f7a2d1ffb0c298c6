// The painting built-ins run by the interpreter, drawing into a recording
// canvas in place of a window.
#include <SDL2/SDL.h>

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/graphics_state.h"
#include "graphics/raster.h"
#include "interpreter/interpreter.h"
#include "interpreter/run_guard.h"
#include "lexer/lexer.h"
#include "parser/parser.h"
#include "recording_canvas.h"

namespace quillo {
namespace {

using Calls = std::vector<std::string>;

// Runs a program; false when the run was stopped (its message goes to
// standard error).
bool run(Interpreter& in, std::string_view source) {
    // The whole source is tokenized and parsed before any of it runs, and the run goes through
    // run_guarded so that a stop comes back as false instead of leaving the test.
    const Program program = parse_program(tokenize(source));
    return run_guarded(in, [&] { in.run(program); });
}

struct Painting : ::testing::Test {
    Interpreter in;
    testing::RecordingCanvas canvas;
    // Each test gets a fresh interpreter and recording canvas; attaching the canvas to the
    // interpreter's graphics state is what routes the painting built-ins to it.
    void SetUp() override { graphics_state(in.runtime()).attach_canvas(&canvas); }
};

TEST_F(Painting, DrawAndFillDispatchOnTheShape) {
    ASSERT_TRUE(run(in, R"(
        let c = color(9, 8, 7)
        draw(rect(1, 2, 3, 4), c)
        fill(rect(-1, -2, 0, -5), c)
        draw(circle(10, 10, 0), color(1, 1, 1))
        fill(circle(10, 10, 0), color(2, 2, 2))
        draw(triangle(0, 0, 1, 0, 0, 0), c)
        fill(triangle(0, 0, 0, 1, 1, 1), c)
    )"));
    // Every shape sets its colour first, even when the same colour was just set. A zero radius
    // still paints, as eight points when drawn and four lines when filled, all on the centre.
    // Degenerate triangles still reach the canvas, and the rectangle's zero and negative sizes are
    // passed on changed rather than skipped, the zero width as 1.
    const Calls expected = {
        "color 9 8 7",      "rect 1 2 3 4",     "color 9 8 7",      "fill_rect -1 -2 1 1073741823",
        "color 1 1 1",      "point 10 10",      "point 10 10",      "point 10 10",
        "point 10 10",      "point 10 10",      "point 10 10",      "point 10 10",
        "point 10 10",      "color 2 2 2",      "line 10 10 10 10", "line 10 10 10 10",
        "line 10 10 10 10", "line 10 10 10 10", "color 9 8 7",      "point 0 0",
        "point 1 0",        "point 1 0",        "point 0 0",        "point 0 0",
        "color 9 8 7",      "line 0 0 0 0",     "line 0 1 1 1"};
    EXPECT_EQ(canvas.calls, expected);
}

TEST_F(Painting, WrongKindsPaintNothingAndSetNoColour) {
    // The first call has a good shape but a number for its colour, and the last has no colour at
    // all; since nothing is recorded, every argument is checked before the colour is set.
    ASSERT_TRUE(run(in, R"(
        draw(rect(0, 0, 5, 5), 7)
        fill(rect(0, 0, 5, 5), "red")
        draw(color(1, 2, 3), color(1, 2, 3))
        fill([1, 2], color(1, 2, 3))
        draw(null, color(1, 2, 3))
        fill(rect(0, 0, 5, 5))
    )"));
    EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(Painting, NegativeRadiusSetsTheColourOnly) {
    ASSERT_TRUE(run(in, "draw(circle(50, 50, -3), color(4, 5, 6))"));
    // The colour is set before the radius is looked at, so a negative radius still leaves this one
    // call.
    EXPECT_EQ(canvas.calls, (Calls{"color 4 5 6"}));
}

TEST_F(Painting, ClearPaintsOpaqueBlackAndTakesNoColour) {
    ASSERT_TRUE(run(in, "clear(color(255, 255, 255))\nclear()"));
    // clear ignores its argument and sets black itself each time, so a colour call comes before
    // every clear.
    EXPECT_EQ(canvas.calls, (Calls{"color 0 0 0", "clear", "color 0 0 0", "clear"}));
}

TEST_F(Painting, ShapesAreReadWithTheirTruncatedFields) {
    // 4294967296 + 7 keeps its low 32 bits; 300 keeps its low 8.
    ASSERT_TRUE(run(in, "fill(rect(4294967303, 2.9, 1, 1), color(300, -1, 0))"));
    // -1 likewise keeps its low 8 bits, giving 255, and 2.9 is cut to 2.
    EXPECT_EQ(canvas.calls, (Calls{"color 44 255 0", "fill_rect 7 2 1 1"}));
}

TEST_F(Painting, RefusedColourEndsTheRun) {
    // With refuse_color set, the canvas's set_color reports failure, so the run stops at the fill
    // and the second print is never reached.
    canvas.refuse_color = true;
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    const bool completed = run(in, R"(
        print("before")
        fill(rect(0, 0, 1, 1), color(1, 2, 3))
        print("after")
    )");
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(completed);
    EXPECT_EQ(out, "before\n");
    EXPECT_EQ(err, "canvas refused\n");
    // Nothing was painted after the refusal.
    EXPECT_EQ(canvas.calls, (Calls{"color 1 2 3"}));
}

TEST_F(Painting, RefusedClearEndsTheRunAndTheInterpreterGoesOn) {
    canvas.refuse_clear = true;
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    // The stop raised inside f unwinds past the call, so neither print runs; this message carries
    // a Could not clear prefix that the refused colour did not.
    EXPECT_FALSE(run(in, "def f() { clear() print(\"unreached\") }\nf()\nprint(\"unreached\")"));
    // As in the interactive loop: the next input runs normally.
    EXPECT_TRUE(run(in, "print(\"next\")"));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "next\n");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Could not clear: canvas refused\n");
}

TEST(NoWindow, PaintingWithoutAWindowNeverStartsTheGraphicsLibrary) {
    Interpreter in;
    ::testing::internal::CaptureStdout();
    // With no canvas attached, painting and present do nothing, is_open is false, the size queries
    // give null, and window with a text width or too few arguments opens nothing.
    ASSERT_TRUE(run(in, R"(
        clear()
        draw(rect(0, 0, 5, 5), color(1, 2, 3))
        fill(circle(5, 5, 5), color(1, 2, 3))
        fill(triangle(0, 0, 5, 5, 0, 5), color(1, 2, 3))
        present()
        print(is_open(), window_width(), window_height())
        window("640", 480)
        window(640)
    )"));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "false\nnull\nnull\n");
    // SDL_WasInit(0) returns the mask of started subsystems, so zero means the run started none.
    EXPECT_EQ(SDL_WasInit(0), 0u);
    EXPECT_EQ(graphics_state(in.runtime()).canvas(), nullptr);
}

} // namespace
} // namespace quillo

namespace quillo {
namespace {

// draw_line paints exactly the points of the line rasteriser (which the
// raster tests check), with its arguments read as shape fields are.
TEST_F(Painting, DrawLineIsTheRasterisersLine) {
    struct Case {
        const char* args;
        std::int32_t x0, y0, x1, y1;
    };
    // Each case pairs the argument text with the integers it must be read as: fractions are cut
    // toward zero, and 4294967296 + 2 keeps its low 32 bits, giving 2.
    for (const Case& c :
         {Case{"0, 0, 7, 3", 0, 0, 7, 3}, Case{"5, 5, 5, 5", 5, 5, 5, 5},
          Case{"9.7, -2.2, -3, 8", 9, -2, -3, 8}, Case{"4294967296 + 2, 1, 0, 0", 2, 1, 0, 0}}) {
        canvas.calls.clear();
        ASSERT_TRUE(run(in, std::string("draw_line(") + c.args + ", color(1, 2, 3))"));
        testing::RecordingCanvas expected;
        expected.set_color(1, 2, 3);
        // The expected record calls the rasteriser directly, after the same colour call the
        // built-in makes first.
        draw_line_points(expected, c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(canvas.calls, expected.calls) << c.args;
    }
    // Wrong kinds paint nothing and set no colour.
    canvas.calls.clear();
    ASSERT_TRUE(run(in, "draw_line(0, 0, 1, 1, 7)\ndraw_line(0, \"0\", 1, 1, color(1, 1, 1))"));
    EXPECT_TRUE(canvas.calls.empty());
}

} // namespace
} // namespace quillo
