// Unit tests for runtime values: kinds and payloads, independence of copies,
// destruction of deep nests, truthiness, type names, `match` equality and the
// float-to-integer conversion.
#include "interpreter/value.h"
#include "lexer/utf8.h"
#include "value_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "interpreter/dict.h"
#include "parser/ast.h"

namespace quillo {
namespace {

// The extremes of a 64-bit signed integer. The payload tests use them to show that a number keeps
// every bit, and the conversion tests use them as the values that to_integer saturates to.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

using test::flt;
using test::kInf;
using test::kNaN;
using test::num;
using test::str;

// Builds an array value by copying each listed item into a fresh vector, so the result holds its
// own copies of the arguments.
Value arr(std::initializer_list<Value> items) {
    return Value::array(std::vector<Value>(items));
}

// Builds a dict value, turning each key into a Symbol. The DictMap insert used here replaces the
// value of a key that is already present, as the dict independence test shows when it re-inserts
// "x".
Value dict(std::initializer_list<std::pair<const char*, Value>> entries) {
    DictMap map;
    for (const auto& [key, value] : entries)
        map.insert(Symbol(key), value);
    return Value::dict(std::move(map));
}

// A function value whose code declares the parameters a and b. The code is held through a shared
// pointer, and copies of the value share it rather than copy it.
Value function() {
    auto code = std::make_shared<FunctionCode>();
    code->params = {Symbol("a"), Symbol("b")};
    return Value::function(std::move(code));
}

// A compact text of numbers, strings, nulls and arrays, written here so that
// these tests do not depend on the display rules.
std::string show(const Value& v) {
    // Numbers go through std::to_string, strings are wrapped in single quotes, and arrays recurse
    // with no spaces. Every other kind, including floats, prints "?", so tests use show only on
    // these four kinds.
    switch (v.kind()) {
    case Value::Number: return std::to_string(v.as_number());
    case Value::String: return std::string("'").append(v.text()).append("'");
    case Value::Null: return "null";
    // The recursion goes one level per nested array, so show is never called on the million-level
    // nests built below.
    case Value::Array: {
        std::string s = "[";
        for (std::size_t i = 0; i < v.items().size(); ++i) {
            if (i > 0) s += ",";
            s += show(v.items()[i]);
        }
        return s + "]";
    }
    default: return "?";
    }
}

// One value of every kind, in kind order.
std::vector<Value> one_of_each_kind() {
    // The order must follow the Kind numbering from Number (0) to Null (11). The kind test checks
    // each position against its kind, and the type-name table is indexed the same way.
    std::vector<Value> all;
    all.push_back(num(7));
    all.push_back(flt(2.5));
    all.push_back(str("text"));
    all.push_back(Value::boolean(true));
    all.push_back(arr({num(1)}));
    all.push_back(dict({{"k", num(1)}}));
    all.push_back(function());
    all.push_back(Value::rect({1, 2, 3, 4}));
    all.push_back(Value::color({1, 2, 3}));
    all.push_back(Value::circle({1, 2, 3}));
    all.push_back(Value::triangle({1, 2, 3, 4, 5, 6}));
    all.push_back(Value());
    return all;
}

// ---------------------------------------------------------------------------
// Kinds and payloads.

TEST(ValueKinds, KindsAreNumberedInCanonicalOrder) {
    // Pins the value to 16 bytes. The payload tests below then show that every inline kind still
    // keeps its full range within that size.
    EXPECT_EQ(sizeof(Value), 16u);
    const std::vector<Value> all = one_of_each_kind();
    ASSERT_EQ(all.size(), 12u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The position in the list must equal the kind's number, and type_name labels which kind
        // broke the rule.
        EXPECT_EQ(static_cast<std::size_t>(all[i].kind()), i) << type_name(all[i]);
        EXPECT_TRUE(all[i].is(static_cast<Value::Kind>(i)));
    }
    EXPECT_EQ(Value::Number, 0);
    EXPECT_EQ(Value::Null, 11);
}

TEST(ValueKinds, DefaultValueIsNull) {
    const Value v;
    EXPECT_TRUE(v.is_null());
    EXPECT_EQ(v.kind(), Value::Null);
    // A fresh null has no other holder, so it reports itself unshared.
    EXPECT_TRUE(v.unshared());
}

TEST(ValueKinds, InlinePayloadsKeepEveryBit) {
    EXPECT_EQ(num(kMin).as_number(), kMin);
    EXPECT_EQ(num(kMax).as_number(), kMax);
    EXPECT_EQ(num(-1).as_number(), -1);

    // Negative zero compares equal to zero, so only signbit can prove that the sign bit survived.
    // 5e-324 is the smallest subnormal double.
    EXPECT_TRUE(std::signbit(flt(-0.0).as_float()));
    EXPECT_EQ(flt(-0.0).as_float(), 0.0);
    EXPECT_TRUE(std::isnan(flt(kNaN).as_float()));
    EXPECT_EQ(flt(-kInf).as_float(), -kInf);
    EXPECT_EQ(flt(5e-324).as_float(), 5e-324);

    EXPECT_TRUE(Value::boolean(true).as_boolean());
    EXPECT_FALSE(Value::boolean(false).as_boolean());

    const Value::ColorData c = Value::color({255, 0, 128}).color_data();
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.g, 0);
    EXPECT_EQ(c.b, 128);

    // Fills the circle's fields with the 32-bit extremes: INT32_MIN, INT32_MAX and UINT32_MAX for
    // the radius.
    const Value::CircleData ci =
        Value::circle({-2147483647 - 1, 2147483647, 4294967295u}).circle_data();
    EXPECT_EQ(ci.x, -2147483647 - 1);
    EXPECT_EQ(ci.y, 2147483647);
    EXPECT_EQ(ci.radius, 4294967295u);
}

TEST(ValueKinds, InlinePayloadsSurviveCopiesMovesAndSwaps) {
    // Inline payloads are checked through every path that transfers them: copy, move, swap and
    // assignment over a value of another kind.
    const Value circle = Value::circle({-7, -2147483647 - 1, 4294967295u});
    const Value color = Value::color({255, 1, 254});
    const Value number = num(kMin);

    Value copy = circle;
    EXPECT_EQ(copy.circle_data().x, -7);
    EXPECT_EQ(copy.circle_data().y, -2147483647 - 1);
    EXPECT_EQ(copy.circle_data().radius, 4294967295u);

    Value moved = std::move(copy);
    EXPECT_EQ(moved.circle_data().x, -7);
    EXPECT_EQ(moved.circle_data().radius, 4294967295u);

    Value other = color;
    // Before the swap, other holds the color and moved holds the circle. Afterwards the payloads
    // and kinds are exchanged in full, down to the extreme y field.
    other.swap(moved);
    EXPECT_EQ(other.kind(), Value::Circle);
    EXPECT_EQ(other.circle_data().y, -2147483647 - 1);
    ASSERT_EQ(moved.kind(), Value::Color);
    EXPECT_EQ(moved.color_data().r, 255);
    EXPECT_EQ(moved.color_data().g, 1);
    EXPECT_EQ(moved.color_data().b, 254);

    // Starts as a heap string, so each assignment of an inline value must first release the string
    // and then keep every bit of the new payload.
    Value assigned = str("to be replaced");
    assigned = number;
    EXPECT_EQ(assigned.as_number(), kMin);
    assigned = color;
    EXPECT_EQ(assigned.color_data().b, 254);
    assigned = circle;
    EXPECT_EQ(assigned.circle_data().x, -7);
}

TEST(ValueKinds, HeapPayloadsKeepTheirContents) {
    // An embedded NUL keeps the length at 3, so both string constructors must keep all three bytes
    // and must not stop at the zero.
    const std::string with_nul("a\0b", 3);
    EXPECT_EQ(Value::string(with_nul).text(), with_nul);
    EXPECT_EQ(Value::string(std::string_view(with_nul)).text(), with_nul);
    EXPECT_EQ(Value::string("").text(), "");

    // Rect and triangle data live on the heap: the unshared test below skips them along with
    // strings, arrays, dicts and functions.
    const Value r = Value::rect({-5, 10, 4294967295u, 0});
    EXPECT_EQ(r.rect_data().x, -5);
    EXPECT_EQ(r.rect_data().y, 10);
    EXPECT_EQ(r.rect_data().width, 4294967295u);
    EXPECT_EQ(r.rect_data().height, 0u);

    const Value t = Value::triangle({-1, -2, -3, 4, 5, 2147483647});
    EXPECT_EQ(t.triangle_data().x1, -1);
    EXPECT_EQ(t.triangle_data().y1, -2);
    EXPECT_EQ(t.triangle_data().x2, -3);
    EXPECT_EQ(t.triangle_data().y2, 4);
    EXPECT_EQ(t.triangle_data().x3, 5);
    EXPECT_EQ(t.triangle_data().y3, 2147483647);

    const Value f = function();
    ASSERT_NE(f.code(), nullptr);
    EXPECT_EQ(f.code()->params.size(), 2u);

    EXPECT_EQ(show(arr({num(1), str("x"), arr({}), Value()})), "[1,'x',[],null]");
    const Value d = dict({{"a", num(1)}, {"b", num(2)}});
    EXPECT_EQ(d.entries().size(), 2u);
}

TEST(ValueKinds, CopiesOfShapesAndFunctionsAreEqual) {
    const Value f = function();
    const Value g = f;
    EXPECT_EQ(g.kind(), Value::Function);
    EXPECT_EQ(g.code(), f.code()) << "the immutable code is shared, not copied";

    const Value r = Value::rect({1, 2, 3, 4});
    Value r2 = r;
    EXPECT_EQ(r2.rect_data().width, 3u);
    // Assigning a new rect to the copy leaves the original untouched.
    r2 = Value::rect({9, 9, 9, 9});
    EXPECT_EQ(r.rect_data().x, 1);

    const Value t = Value::triangle({1, 2, 3, 4, 5, 6});
    const Value t2 = t;
    EXPECT_EQ(t2.triangle_data().y3, 6);
}

// ---------------------------------------------------------------------------
// Copies are independent: a change made through one value never shows
// through another, whatever the values share underneath.

TEST(ValueIndependence, StringCopyIsUnaffectedByChangesToTheOther) {
    Value a = str("hello");
    Value b = a;
    // A plain copy makes both values shared.
    EXPECT_FALSE(a.unshared());
    EXPECT_FALSE(b.unshared());

    b.append_text(" world");
    EXPECT_EQ(a.text(), "hello");
    EXPECT_EQ(b.text(), "hello world");
    // b still ends the shared buffer, so appending extends that buffer in place. a keeps its
    // length of 5 and still reads "hello".
    EXPECT_EQ(a.text().data(), b.text().data()) << "the longer text extends the buffer";

    // The other direction: the original, appended to again, no longer ends
    // its buffer and is copied; neither copy sees the other's bytes.
    Value c = a;
    a.append_text("!");
    c.append_text("?");
    EXPECT_EQ(a.text(), "hello!");
    EXPECT_EQ(c.text(), "hello?");
    EXPECT_EQ(b.text(), "hello world");
}

TEST(ValueIndependence, ArrayCopyIsUnaffectedByChangesToTheOther) {
    Value a = arr({num(1), num(2)});
    // Both the push and the element write go through b, so each must copy the shared buffer before
    // changing it.
    Value b = a;
    push_item(b, num(3));
    b.items_mut()[0] = str("changed");
    EXPECT_EQ(show(a), "[1,2]");
    EXPECT_EQ(show(b), "['changed',2,3]");

    Value c = a;
    // Replacing a's payload outright leaves c holding the old array.
    a = arr({});
    EXPECT_EQ(show(a), "[]");
    EXPECT_EQ(show(c), "[1,2]");
}

TEST(ValueIndependence, CopyAssignmentSharesNothingObservable) {
    Value a = arr({num(1)});
    Value b = str("old");
    // b held a string before the assignment; afterwards it shares a's array, and the push on b
    // must not reach a.
    b = a;
    push_item(b, num(2));
    EXPECT_EQ(show(a), "[1]");
    EXPECT_EQ(show(b), "[1,2]");
}

TEST(ValueIndependence, DictCopyIsUnaffectedByChangesToTheOther) {
    Value a = dict({{"x", num(1)}});
    Value b = a;
    b.entries_mut().insert(Symbol("y"), num(2));
    // Re-inserting "x" replaces its value, so b ends with two entries, x = 10 and y = 2, while a
    // still has one entry.
    b.entries_mut().insert(Symbol("x"), num(10));

    EXPECT_EQ(a.entries().size(), 1u);
    ASSERT_NE(a.entries().find(Symbol("x")), nullptr);
    EXPECT_EQ(a.entries().find(Symbol("x"))->as_number(), 1);
    EXPECT_EQ(a.entries().find(Symbol("y")), nullptr);

    EXPECT_EQ(b.entries().size(), 2u);
    EXPECT_EQ(b.entries().find(Symbol("x"))->as_number(), 10);
    EXPECT_EQ(b.entries().find(Symbol("y"))->as_number(), 2);
}

// The inner array is shared by both slots of the outer one and by both
// outer copies; changing it through one path changes only that path.
TEST(ValueIndependence, SharedInnerArrayChangesThroughOnePathOnly) {
    const Value inner = arr({num(1), num(2)});
    const Value outer1 = arr({inner, inner});
    Value outer2 = outer1;

    // The write through outer2 first copies outer2's own buffer away from outer1. It then copies
    // the inner array in slot 0 away from slot 1, from outer1 and from inner.
    push_item(outer2.items_mut()[0], num(3));

    EXPECT_EQ(show(outer2), "[[1,2,3],[1,2]]");
    EXPECT_EQ(show(outer1), "[[1,2],[1,2]]");
    EXPECT_EQ(show(inner), "[1,2]");
}

TEST(ValueIndependence, TwoLevelCopyChangedAndAssignedBack) {
    // let a = [[1], [2]]; let b = a; let row = b[0]; row += [9]; b[0] = row
    const Value a = arr({arr({num(1)}), arr({num(2)})});
    Value b = a;
    Value row = b.items()[0];
    push_item(row, num(9));
    // Writing the changed row back into b changes only b's buffer, which was copied when items_mut
    // was called on a shared value.
    b.items_mut()[0] = row;
    EXPECT_EQ(show(a), "[[1],[2]]");
    EXPECT_EQ(show(b), "[[1,9],[2]]");
    EXPECT_EQ(show(row), "[1,9]");
}

TEST(ValueIndependence, ArrayInsideDictIsIndependentOfACopyOfTheDict) {
    const Value d = dict({{"list", arr({num(1)})}});
    Value e = d;
    // Copies the list out of the dict copy, grows it and stores it back; d's entry keeps the
    // one-item list.
    Value list = *e.entries().find(Symbol("list"));
    push_item(list, num(2));
    e.entries_mut().insert(Symbol("list"), list);
    EXPECT_EQ(show(*d.entries().find(Symbol("list"))), "[1]");
    EXPECT_EQ(show(*e.entries().find(Symbol("list"))), "[1,2]");
}

TEST(ValueIndependence, StringElementCopiedOutOfAnArray) {
    const Value a = arr({str("abc")});
    Value s = a.items()[0];
    // The element copied out of the array shares its text, so this append must leave the array's
    // string as "abc".
    s.append_text("def");
    EXPECT_EQ(show(a), "['abc']");
    EXPECT_EQ(s.text(), "abcdef");
}

TEST(ValueIndependence, SoleOwnerIsChangedInPlace) {
    Value a = arr({num(1)});
    // heap_object identifies the payload. An unchanged pointer after the push proves the sole
    // owner was changed in place.
    const auto* before = a.heap_object();
    push_item(a, num(2));
    EXPECT_EQ(a.heap_object(), before) << "an unshared payload must not be copied";

    Value s = str("x");
    const Value held = s;
    const auto* text_before = s.heap_object();
    // held makes s shared, yet s still ends its buffer, so the append keeps the same heap object.
    // held reads only its own length, "x".
    s.append_text("y");
    EXPECT_EQ(s.heap_object(), text_before);
    EXPECT_EQ(held.text(), "x");
}

// Appending extends the buffer under a value that ends it, whoever else
// holds it, and copies a value that no longer ends it; a buffer that other
// values hold never takes an item that reaches it (it would hold itself).
TEST(ValueIndependence, AppendingExtendsTheBufferOnlyAtItsEnd) {
    Value a = arr({});
    for (int i = 1; i <= 3; ++i)
        push_item(a, num(i)); // room for four
    const Value shared = a;
    push_item(a, num(4));
    EXPECT_EQ(show(shared), "[1,2,3]") << "the other holder keeps its array";
    EXPECT_EQ(show(a), "[1,2,3,4]");
    // The push of 4 extended the buffer that shared also holds, so both read the same data while
    // shared still sees three items.
    EXPECT_EQ(a.items().data(), shared.items().data());
    Value b = shared;
    // b has length 3 and no longer ends the buffer, since a went past it, so this push must copy.
    push_item(b, num(5));
    EXPECT_EQ(show(b), "[1,2,3,5]");
    EXPECT_EQ(show(a), "[1,2,3,4]");
    EXPECT_NE(b.items().data(), shared.items().data()) << "a copy, since a went past";
    Value c = a;
    // a ends its buffer, but the buffer is full and others hold it, so c gets a new buffer instead
    // of moving the shared one.
    push_item(c, num(6)); // a full buffer others hold is not moved
    EXPECT_EQ(show(a), "[1,2,3,4]");
    EXPECT_NE(c.items().data(), a.items().data());

    // Pushes x into itself, directly or inside a dict. Since y shares the buffer, extending in
    // place would make the buffer contain itself, so a copy must be made in both cases.
    for (const bool nested : {false, true}) {
        Value x = arr({});
        const Value y = x;
        Value item = nested ? dict({{"k", arr({x})}}) : x;
        push_item(x, item);
        EXPECT_NE(x.items().data(), y.items().data()) << nested;
    }
}

// A sole holder's buffer grows where it lies (by realloc), through many
// sizes, keeping every item; a buffer shrunk and grown again releases and
// makes items exactly once, and a copy copies them (the sanitizers see the
// counts).
TEST(ValueIndependence, ASoleHoldersBufferGrowsKeepingItsItems) {
    Value a = arr({});
    const Value text = str("t");
    // 5000 pushes into a sole owner. Odd slots all share one text value, so every move of the
    // buffer must carry those references intact.
    for (int i = 0; i < 5000; ++i)
        push_item(a, i % 2 == 0 ? num(i) : text);
    ASSERT_EQ(a.items().size(), 5000u);
    // Samples indices 0, 999, 1998, 2997, 3996 and 4995. The even ones hold their own index, the
    // odd ones hold 't'.
    for (int i = 0; i < 5000; i += 999)
        EXPECT_EQ(show(a.items()[i]), i % 2 == 0 ? std::to_string(i) : "'t'") << i;
    // Shrinking to 3 releases items 3 and up; growing back to 6 makes new items in those slots,
    // which the copy shows as null.
    ItemBuffer items(a.items(), 0);
    items.resize(3);
    items.resize(6);
    const ItemBuffer copy(items);
    ASSERT_EQ(copy.size(), 6u);
    EXPECT_EQ(show(copy[1]), "'t'");
    EXPECT_TRUE(copy[5].is_null());
}

TEST(ValueIndependence, DroppingTheLastOtherOwnerMakesAValueUnshared) {
    Value a = str("text");
    {
        // Two extra holders share a's text inside this block; once they are destroyed, a is the
        // only holder again.
        const Value b = a;
        const Value c = b;
        EXPECT_FALSE(a.unshared());
    }
    EXPECT_TRUE(a.unshared());
    // The kinds that remain are number, float, boolean, color, circle and null. Copying them
    // creates no sharing, so the original stays unshared.
    for (const Value& v : one_of_each_kind()) {
        if (v.is(Value::String) || v.is(Value::Array) || v.is(Value::Dict)) continue;
        if (v.is(Value::Function) || v.is(Value::Rect) || v.is(Value::Triangle)) continue;
        const Value copy = v;
        EXPECT_TRUE(v.unshared()) << type_name(v) << " is stored inline";
    }
}

// ---------------------------------------------------------------------------
// Moves, swaps and assignments that alias their source.

TEST(ValueMoves, MoveConstructionLeavesTheSourceNull) {
    // Each value is copied out of the vector, so moving from it leaves the vector alone. Every
    // kind, inline ones included, must be left null after the move.
    for (Value v : one_of_each_kind()) {
        const Value::Kind kind = v.kind();
        Value target(std::move(v));
        EXPECT_EQ(target.kind(), kind);
        EXPECT_TRUE(v.is_null()) << "moved-from " << type_name(kind);
    }
}

TEST(ValueMoves, MoveAssignmentLeavesTheSourceNull) {
    for (Value v : one_of_each_kind()) {
        const Value::Kind kind = v.kind();
        Value target = str("previous");
        target = std::move(v);
        EXPECT_EQ(target.kind(), kind);
        EXPECT_TRUE(v.is_null()) << "moved-from " << type_name(kind);
    }
}

TEST(ValueMoves, MovingASoleOwnerKeepsItUnshared) {
    Value a = arr({num(1), num(2)});
    // The moved-to value must hold the same item buffer and stay the only holder.
    const Value* payload = a.items().data();
    Value b = std::move(a);
    EXPECT_TRUE(b.unshared());
    EXPECT_EQ(b.items().data(), payload);
    EXPECT_EQ(show(b), "[1,2]");
}

TEST(ValueMoves, SwapExchangesPayloads) {
    Value a = str("left");
    Value b = arr({num(1)});
    a.swap(b);
    EXPECT_EQ(show(a), "[1]");
    EXPECT_EQ(b.text(), "left");
}

TEST(ValueMoves, SelfAssignmentKeepsTheValue) {
    Value a = str("self");
    Value& alias = a;
    // Self-assignment must not leave an extra reference behind, so the value stays unshared.
    a = alias;
    EXPECT_EQ(a.text(), "self");
    EXPECT_TRUE(a.unshared());
}

TEST(ValueMoves, SelfMoveLeavesAUsableValue) {
    Value a = arr({num(1)});
    Value& alias = a;
    a = std::move(alias);
    // After a self-move, either outcome is accepted; the value only has to stay valid and take a
    // new assignment.
    EXPECT_TRUE(a.is_null() || show(a) == "[1]") << show(a);
    a = str("still usable");
    EXPECT_EQ(a.text(), "still usable");
}

// The source lives inside the payload that the assignment releases.
TEST(ValueMoves, AssigningAnElementOverItsOwnContainer) {
    Value a = arr({arr({num(1), num(2)}), num(3)});
    // The source element lives inside the array that the assignment releases. The element must be
    // taken before the old payload is freed, or its data would be read after release.
    a = a.items()[0];
    EXPECT_EQ(show(a), "[1,2]");

    Value b = arr({arr({num(4)}), num(5)});
    // The same as above with a move from the container's own slot.
    b = std::move(b.items_mut()[0]);
    EXPECT_EQ(show(b), "[4]");

    Value d = dict({{"inner", str("kept")}});
    // The same with a dict entry as the source.
    d = *d.entries().find(Symbol("inner"));
    EXPECT_EQ(d.text(), "kept");
}

// ---------------------------------------------------------------------------
// Destruction. Dropping a value nested far deeper than the native stack
// could recurse must work on the ordinary thread.

constexpr int kDeepLevels = 1'000'000;

// Wraps the value in a one-item array once per level, with no recursion. For example, levels = 3
// gives [[[0]]].
Value deep_array(int levels) {
    Value v = num(0);
    for (int i = 0; i < levels; ++i) {
        std::vector<Value> items;
        items.push_back(std::move(v));
        v = Value::array(std::move(items));
    }
    return v;
}

TEST(ValueDestruction, MillionLevelArrayIsDestroyed) {
    Value v = deep_array(kDeepLevels);
    EXPECT_EQ(v.kind(), Value::Array);
    // Releasing the top frees all million levels. A release that recursed once per level would
    // exhaust the native stack here.
    v = Value(); // the whole nest is released here
    EXPECT_TRUE(v.is_null());
}

TEST(ValueDestruction, MillionLevelArrayGoingOutOfScope) {
    {
        const Value v = deep_array(kDeepLevels);
        ASSERT_EQ(v.items().size(), 1u);
    }
    SUCCEED();
}

TEST(ValueDestruction, DeepArrayReleasedByClearingItsHolder) {
    Value holder = arr({deep_array(kDeepLevels), num(1)});
    // The nest sits inside another array, so it must be released when its holder is replaced.
    holder = arr({});
    EXPECT_EQ(show(holder), "[]");
}

TEST(ValueDestruction, DeepDictChainIsDestroyed) {
    Value v;
    // Each level holds the previous chain under "next" and its own index under "level", so the top
    // holds 199,999.
    for (int i = 0; i < 200'000; ++i) {
        DictMap map;
        map.insert(Symbol("next"), std::move(v));
        map.insert(Symbol("level"), num(i));
        v = Value::dict(std::move(map));
    }
    EXPECT_EQ(v.entries().find(Symbol("level"))->as_number(), 199'999);
    v = Value();
    SUCCEED();
}

TEST(ValueDestruction, AlternatingArraysAndDictsAreDestroyed) {
    Value v = str("bottom");
    // Even turns wrap the value in an array and odd turns in a dict, so releasing it has to pass
    // between both container kinds.
    for (int i = 0; i < 200'000; ++i) {
        if (i % 2 == 0) {
            std::vector<Value> items;
            items.push_back(std::move(v));
            v = Value::array(std::move(items));
        } else {
            DictMap map;
            map.insert(Symbol("d"), std::move(v));
            v = Value::dict(std::move(map));
        }
    }
    v = Value();
    SUCCEED();
}

// Only the last owner frees: a nest shared with a copy survives the
// original's destruction intact, and a copy made at the bottom survives the
// whole nest.
TEST(ValueDestruction, SharedDeepArraySurvivesTheOtherOwner) {
    Value copy;
    {
        Value v = deep_array(kDeepLevels);
        // The copy shares the whole nest, so destroying v at the end of the block must free
        // nothing.
        copy = v;
    }
    const Value* p = &copy;
    int depth = 0;
    // Walks down iteratively, checking each level still holds exactly one item, and counts
    // 1,000,000 arrays above the bottom number 0.
    while (p->is(Value::Array)) {
        ASSERT_EQ(p->items().size(), 1u);
        p = &p->items()[0];
        ++depth;
    }
    EXPECT_EQ(depth, kDeepLevels);
    EXPECT_EQ(p->as_number(), 0);
}

TEST(ValueDestruction, InnerPartOutlivesTheNestAroundIt) {
    Value middle;
    {
        Value v = deep_array(1000);
        const Value* p = &v;
        for (int i = 0; i < 500; ++i)
            p = &p->items()[0];
        // Takes the array at depth 500 of 1000. Below it are 500 more arrays and then the number,
        // which the walk counts after the outer 500 levels are freed.
        middle = *p;
    }
    int depth = 0;
    for (const Value* p = &middle; p->is(Value::Array); p = &p->items()[0])
        ++depth;
    EXPECT_EQ(depth, 500);
}

TEST(ValueDestruction, WideArrayOfSharedElementsIsDestroyed) {
    const Value element = arr({str("shared")});
    // 200,000 vector slots copy one element, so element is shared. Once wide is dropped, every
    // reference is gone and element is unshared again.
    std::vector<Value> items(200'000, element);
    Value wide = Value::array(std::move(items));
    EXPECT_FALSE(element.unshared());
    wide = Value();
    EXPECT_TRUE(element.unshared());
}

// ---------------------------------------------------------------------------
// Truthiness.

TEST(ValueTruthiness, NumbersFloatsBooleansAndNull) {
    EXPECT_FALSE(is_truthy(num(0)));
    EXPECT_TRUE(is_truthy(num(1)));
    EXPECT_TRUE(is_truthy(num(-1)));
    // Only zero is false among numbers; the most negative value is true.
    EXPECT_TRUE(is_truthy(num(kMin)));

    EXPECT_FALSE(is_truthy(flt(0.0)));
    // Both signed zeros are false, while NaN, the smallest subnormal and negative infinity are all
    // true.
    EXPECT_FALSE(is_truthy(flt(-0.0)));
    EXPECT_TRUE(is_truthy(flt(kNaN)));
    EXPECT_TRUE(is_truthy(flt(5e-324)));
    EXPECT_TRUE(is_truthy(flt(-kInf)));

    EXPECT_TRUE(is_truthy(Value::boolean(true)));
    EXPECT_FALSE(is_truthy(Value::boolean(false)));
    EXPECT_FALSE(is_truthy(Value()));
}

TEST(ValueTruthiness, EveryOtherKindIsTrueEvenWhenEmpty) {
    // Strings, arrays, dicts, functions and shapes are true whatever they hold, even when empty or
    // zero.
    EXPECT_TRUE(is_truthy(str("")));
    EXPECT_TRUE(is_truthy(str("0")));
    EXPECT_TRUE(is_truthy(str("false")));
    EXPECT_TRUE(is_truthy(arr({})));
    EXPECT_TRUE(is_truthy(Value::dict(DictMap())));
    EXPECT_TRUE(is_truthy(function()));
    EXPECT_TRUE(is_truthy(Value::rect({0, 0, 0, 0})));
    EXPECT_TRUE(is_truthy(Value::color({0, 0, 0})));
    EXPECT_TRUE(is_truthy(Value::circle({0, 0, 0})));
    EXPECT_TRUE(is_truthy(Value::triangle({0, 0, 0, 0, 0, 0})));
}

// ---------------------------------------------------------------------------
// Type names.

TEST(ValueTypeName, EachKindHasItsName) {
    // Only the first six kinds and null have names. Function and the four shape kinds all report
    // "unknown", both by value and by kind.
    const char* const expected[] = {"number",  "float",   "string",  "boolean", "array",   "dict",
                                    "unknown", "unknown", "unknown", "unknown", "unknown", "null"};
    const std::vector<Value> all = one_of_each_kind();
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(type_name(all[i]), expected[i]) << "kind " << i;
        EXPECT_EQ(type_name(static_cast<Value::Kind>(i)), expected[i]) << "kind " << i;
    }
}

// ---------------------------------------------------------------------------
// The equality of `match` arms.

struct MatchCase {
    Value subject;
    Value pattern;
    bool matches;
    const char* what;
};

TEST(ValueMatch, Table) {
    const Value f = function();
    const Value a = arr({num(1)});
    const Value d = dict({{"k", num(1)}});
    const Value r = Value::rect({1, 2, 3, 4});
    const Value c = Value::color({1, 2, 3});
    const Value ci = Value::circle({1, 2, 3});
    const Value t = Value::triangle({1, 2, 3, 4, 5, 6});
    // This is the double epsilon, 2^-52. Two floats match only when their difference is strictly
    // below it.
    const double eps = 2.220446049250313e-16;
    const std::vector<MatchCase> cases = {
        {num(1), num(1), true, "equal numbers"},
        {num(1), num(2), false, "different numbers"},
        {num(kMin), num(kMin), true, "smallest number"},
        {num(kMin), num(kMax), false, "the extremes"},
        {num(1), flt(1.0), false, "a number never matches a float"},
        {flt(1.0), num(1), false, "a float never matches a number"},
        {num(0), flt(0.0), false, "zero against zero float"},

        {flt(2.5), flt(2.5), true, "equal floats"},
        {flt(0.1 + 0.2), flt(0.3), true, "difference about 5.6e-17"},
        {flt(0.0), flt(-0.0), true, "signed zeros"},
        {flt(0.0), flt(1e-17), true, "below epsilon"},
        {flt(0.0), flt(eps / 2), true, "half epsilon"},
        {flt(1.0), flt(1.0 + eps), false, "exactly epsilon apart is not below it"},
        {flt(0.0), flt(eps), false, "epsilon from zero"},
        {flt(1e20), flt(std::nextafter(1e20, kInf)), false, "adjacent large floats"},
        {flt(kNaN), flt(kNaN), false, "NaN matches nothing"},
        {flt(kNaN), flt(0.0), false, "NaN against zero"},
        {flt(0.0), flt(kNaN), false, "zero against NaN"},
        {flt(kInf), flt(kInf), false, "the difference of two infinities is NaN"},
        {flt(kInf), flt(1e308), false, "infinity against a finite float"},

        {str("abc"), str("abc"), true, "equal texts"},
        {str(""), str(""), true, "empty texts"},
        {str("abc"), str("ABC"), false, "case differs"},
        {str("a"), str(std::string("a\0", 2)), false, "lengths differ"},
        {str(std::string("a\0b", 3)), str(std::string("a\0b", 3)), true, "embedded NUL"},
        {str("1"), num(1), false, "text against number"},

        {Value::boolean(true), Value::boolean(true), true, "true"},
        {Value::boolean(false), Value::boolean(false), true, "false"},
        {Value::boolean(true), Value::boolean(false), false, "true against false"},
        {Value::boolean(true), num(1), false, "boolean against number"},

        {Value(), Value(), true, "null matches null"},
        {Value(), num(0), false, "null against zero"},
        {Value(), Value::boolean(false), false, "null against false"},
        {Value(), str(""), false, "null against empty text"},
        {num(0), Value(), false, "zero against null"},

        {a, a, false, "an array matches nothing, not even itself"},
        {arr({}), arr({}), false, "empty arrays"},
        {d, d, false, "dict"},
        {f, f, false, "function"},
        {r, r, false, "rect"},
        {c, c, false, "color"},
        {ci, ci, false, "circle"},
        {t, t, false, "triangle"},
    };
    for (const MatchCase& mc : cases) {
        // The what text names the failing case.
        EXPECT_EQ(values_match(mc.subject, mc.pattern), mc.matches) << mc.what;
    }
}

// ---------------------------------------------------------------------------
// Float to integer: truncation toward zero, saturating, NaN to 0.

TEST(ValueToInteger, TruncatesTowardZero) {
    EXPECT_EQ(to_integer(0.0), 0);
    EXPECT_EQ(to_integer(-0.0), 0);
    EXPECT_EQ(to_integer(2.9), 2);
    EXPECT_EQ(to_integer(-2.9), -2);
    EXPECT_EQ(to_integer(0.999), 0);
    EXPECT_EQ(to_integer(-0.999), 0);
    EXPECT_EQ(to_integer(5e-324), 0);
    EXPECT_EQ(to_integer(-5e-324), 0);
    // 2^52 + 1 is exactly representable as a double, so truncation must return it without
    // rounding.
    EXPECT_EQ(to_integer(4503599627370497.0), 4503599627370497);
    EXPECT_EQ(to_integer(-4503599627370497.0), -4503599627370497);
}

TEST(ValueToInteger, SaturatesAtTheLimits) {
    EXPECT_EQ(to_integer(1e300), kMax);
    EXPECT_EQ(to_integer(-1e300), kMin);
    EXPECT_EQ(to_integer(kInf), kMax);
    EXPECT_EQ(to_integer(-kInf), kMin);
    // 9223372036854775807 as a double is 2^63.
    EXPECT_EQ(to_integer(9223372036854775807.0), kMax);
    // 2^63 is one past kMax and saturates to it, while -2^63 is exactly kMin.
    EXPECT_EQ(to_integer(9223372036854775808.0), kMax);
    EXPECT_EQ(to_integer(-9223372036854775808.0), kMin);
    // The next doubles beyond ±2^63 must also saturate.
    EXPECT_EQ(to_integer(std::nextafter(-9223372036854775808.0, -kInf)), kMin);
    EXPECT_EQ(to_integer(std::nextafter(9223372036854775808.0, kInf)), kMax);
}

TEST(ValueToInteger, ValuesJustInsideTheRangeAreExact) {
    // The largest doubles below 2^63 in magnitude are 2^63 - 1024.
    const double below = std::nextafter(9223372036854775808.0, 0.0);
    // Doubles between 2^62 and 2^63 are 1024 apart, so below is 2^63 - 1024 = 9223372036854774784.
    // The next one down is 2^63 - 2048 = 9223372036854773760.
    EXPECT_EQ(to_integer(below), 9223372036854774784);
    EXPECT_EQ(to_integer(-below), -9223372036854774784);
    EXPECT_EQ(to_integer(std::nextafter(below, 0.0)), 9223372036854773760);
}

TEST(ValueToInteger, NaNGivesZero) {
    // NaN gives 0 whatever its sign or payload.
    EXPECT_EQ(to_integer(kNaN), 0);
    EXPECT_EQ(to_integer(-kNaN), 0);
    EXPECT_EQ(to_integer(std::nan("0x123")), 0);
}

// character_offset against a walk from the start, at every position of
// every prefix of texts grown by appends: ASCII, mixed, and malformed bytes
// (a stray continuation byte appended after a text joins its last
// character, which must not leave a mark stale).
TEST(TextCharacters, OffsetsMatchAWalkFromTheStart) {
    // The pieces are ASCII, 2-, 3- and 4-byte UTF-8 characters, a lone continuation byte, a lone
    // lead byte and a three-letter run.
    const std::vector<std::string> pieces = {"a", "é", "€", "😀", "\x80", "\xF0", "xyz"};
    for (std::size_t seed = 0; seed < pieces.size(); ++seed) {
        Value text = str("");
        std::vector<Value> prefixes;
        for (std::size_t i = 0; i < 300; ++i) {
            // The piece index mixes seed and turn so each seed gives a different sequence. For
            // seed 0, turns 0 to 6 take pieces 0 to 6 and turn 7 takes piece 1.
            text.append_text(pieces[(i * (seed + 1) + i / 7) % pieces.size()]);
            // Every 37th prefix is a copy sharing the buffer that text keeps extending, so offsets
            // are checked on holders shorter than the buffer.
            if (i % 37 == 0) prefixes.push_back(text);
        }
        prefixes.push_back(text);
        for (const Value& p : prefixes) {
            const std::string_view view = p.text();
            std::size_t walked = 0;
            // Runs two indices past the byte count. Once the walk reaches the end it stays there,
            // so offsets past the last character must give the byte length.
            for (std::uint64_t index = 0; index < view.size() + 2; ++index) {
                ASSERT_EQ(character_offset(p, index), walked) << seed << " " << index;
                if (walked < view.size()) walked = next_char_end(view, walked);
            }
            // Even the largest index stops at the byte length.
            EXPECT_EQ(character_offset(p, UINT64_MAX), view.size());
        }
    }
}

} // namespace
} // namespace quillo
