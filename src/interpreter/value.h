// Runtime values.
//
// A Value behaves as if it owned its payload outright: reading a variable,
// indexing, passing an argument or returning yields a value that nothing
// else can change. Under that surface the payloads of texts, arrays, dicts,
// functions, rectangles and triangles live in reference-counted heap objects
// that copies share; what is changed in place is either held by one value
// only (`items_mut` and `entries_mut` copy a shared payload first) or not
// yet seen by any value (see below), so sharing is never observable.
// Numbers, floats, booleans, colours, circles and null are stored inline.
// A Value is sixteen bytes.
//
// A text or an array value is a prefix of a growable buffer: the value
// keeps its own length, and the buffer may hold more. Since no value ever
// changes, a longer value made by appending (`push`, `+`, `concat`) can
// share the buffer of the shorter one whenever nobody has appended past the
// shorter one's end: the new items go after it, where no value looks, and
// the shorter value still sees only its prefix. A buffer that other values
// hold is only appended to within the room it has: its items and bytes
// never move or go while someone may be reading them (a `for` over the
// array whose body appends to it), and only a buffer's sole holder grows
// it elsewhere or drops what lies past its end. So `xs = push(xs, v)` and
// `text = text + piece` take amortised constant time even when the older
// value is still held elsewhere (a helper's parameter, another variable);
// an append onto a value that is no longer the buffer's longest copies it.
//
// Reference counts are plain integers: the interpreter is single-threaded.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "interpreter/small_blocks.h"

// Forces inlining of the few tiny functions that every step of a running
// program goes through.
#define QUILLO_INLINE [[gnu::always_inline]] inline

namespace quillo {

struct FunctionCode;
struct CompiledFunction;
class DictMap;
class ItemBuffer;

namespace detail {

// The shared payload of a text, array, dict, function, rectangle or
// triangle, with the number of values holding it.
struct HeapObject {
    std::uint32_t refs = 1;
    virtual ~HeapObject() = default;
    // Payload objects are small blocks (see small_blocks.h).
    static void* operator new(std::size_t bytes) { return allocate_block(bytes); }
    static void operator delete(void* object, std::size_t bytes) noexcept {
        free_block(object, bytes);
    }
    // An unshared copy, for a value about to change its payload.
    virtual HeapObject* clone() const = 0;
};

struct FunctionObject final : HeapObject {
    explicit FunctionObject(std::shared_ptr<const CompiledFunction> c) : code(std::move(c)) {}
    HeapObject* clone() const override { return new FunctionObject(code); }
    std::shared_ptr<const CompiledFunction> code;
};

} // namespace detail

// A value's two words without its ownership, to hand a value back in two
// registers: a Value returned from a function goes through memory, since
// it has a destructor; a RawValue does not. Made only by
// Value::release_raw and turned back only by Value::adopt, which takes over
// the reference the raw words carry.
struct RawValue {
    std::uint64_t head;
    std::uint64_t payload;
};

class Value {
  public:
    // The variants, in their canonical order (the order of the type-name
    // table). Written Value::Number, Value::Null, ... in code.
    enum Kind : std::uint8_t {
        Number,
        Float,
        String,
        Boolean,
        Array,
        Dict,
        Function,
        Rect,
        Color,
        Circle,
        Triangle,
        Null,
    };

    struct RectData {
        std::int32_t x, y;
        std::uint32_t width, height;
    };
    struct ColorData {
        std::uint8_t r, g, b;
    };
    struct CircleData {
        std::int32_t x, y;
        std::uint32_t radius;
    };
    struct TriangleData {
        std::int32_t x1, y1, x2, y2, x3, y3;
    };

    // Value::Null.
    Value() noexcept : head_(Null) { payload_.number = 0; }
    // The null a global name holds before anything was stored in it. It is
    // null to everything in the language (kind() is Null); only a read that
    // looks for it (the warnings of --warn) can tell a name never given a
    // value from one that was given null. Any store replaces it.
    static Value unset() noexcept {
        Value v;
        v.head_ = Null | kUnsetMark;
        return v;
    }
    bool is_unset() const { return head_ == (Null | kUnsetMark); }
    // Makes the unset null a plain one (a store into a variable does this).
    QUILLO_INLINE void forget_unset() noexcept {
        head_ = head_ == (Null | kUnsetMark) ? std::uint64_t{Null} : head_;
    }

    static Value number(std::int64_t n) noexcept {
        Value v(Number);
        v.payload_.number = n;
        return v;
    }
    static Value floating(double d) noexcept {
        Value v(Float);
        // Written as the word it is moved as (see release_raw), so that the
        // compiler can hand it over in a register.
        v.payload_.number = std::bit_cast<std::int64_t>(d);
        return v;
    }
    static Value boolean(bool b) noexcept {
        Value v(Boolean);
        v.set_payload_bytes(b);
        return v;
    }
    static Value string(std::string text);
    // The one-character text of an ASCII byte (below 0x80), made once and
    // shared: reading a text a character at a time allocates nothing.
    static const Value& ascii_character(unsigned char byte);
    static Value string(std::string_view text) { return string(std::string(text)); }
    static Value string(const char* text) { return string(std::string(text)); }
    static Value array(std::vector<Value> items);
    // The same from a buffer of items.
    static Value array_from(ItemBuffer items);
    static Value dict(DictMap map);
    // A function value running the given code (compiled here).
    static Value function(std::shared_ptr<const FunctionCode> code);
    static Value function(std::shared_ptr<const CompiledFunction> code);
    static Value rect(RectData r);
    static Value color(ColorData c) noexcept {
        Value v(Color);
        v.head_ |=
            (std::uint64_t{c.r} << 8) | (std::uint64_t{c.g} << 16) | (std::uint64_t{c.b} << 24);
        return v;
    }
    static Value circle(CircleData c) noexcept {
        Value v(Circle);
        v.head_ |= std::uint64_t{static_cast<std::uint32_t>(c.x)} << 32;
        v.set_payload_bytes(Pair{c.y, static_cast<std::int32_t>(c.radius)});
        return v;
    }
    static Value triangle(TriangleData t);

    // Copies and moves copy the two words as they are; a heap payload gains
    // or loses one owner.
    QUILLO_INLINE Value(const Value& other) noexcept {
        copy_bits(other);
        if (is_heap()) retain();
    }
    QUILLO_INLINE Value(Value&& other) noexcept {
        copy_bits(other);
        other.head_ = Null;
    }
    QUILLO_INLINE Value& operator=(const Value& other) noexcept {
        // The copy is taken before the old payload is released, which may
        // be what holds `other`.
        Value copy(other);
        Value old(std::move(*this));
        copy_bits(copy);
        copy.head_ = Null;
        return *this;
    }
    QUILLO_INLINE Value& operator=(Value&& other) noexcept {
        if (this != &other) {
            Value old(std::move(*this));
            copy_bits(other);
            other.head_ = Null;
        }
        return *this;
    }
    QUILLO_INLINE ~Value() {
        if (is_heap()) release();
    }

    // Gives up this value's two words, leaving null.
    // (The payload word moves as the union's integer member, one word at a
    // time: copying the two words as a block lets the compiler reload them
    // as one 16-byte load from two 8-byte stores, which stalls the
    // processor.)
    QUILLO_INLINE RawValue release_raw() noexcept {
        const RawValue raw{head_, static_cast<std::uint64_t>(payload_.number)};
        head_ = Null;
        return raw;
    }
    // The value whose words release_raw gave up.
    QUILLO_INLINE static Value adopt(RawValue raw) noexcept {
        Value v;
        v.head_ = raw.head;
        v.payload_.number = static_cast<std::int64_t>(raw.payload);
        return v;
    }

    // Replaces this value by `from` (left null) when that releases nothing:
    // this value is inline, or its payload is held elsewhere too. False,
    // with nothing done, when the write would have to release a payload.
    QUILLO_INLINE bool replace_without_release(Value& from) noexcept {
        if (has_payload() && !let_go_if_shared()) return false;
        relocate(*this, from);
        return true;
    }

    // Moves `from` into `to`, which must hold null or an inline kind
    // (nothing to release): two words copied, `from` left null. For
    // storage that keeps unused slots null.
    QUILLO_INLINE static void relocate(Value& to, Value& from) noexcept {
        to.copy_bits(from);
        from.head_ = Null;
    }

    void swap(Value& other) noexcept {
        Value tmp(std::move(other));
        other.copy_bits(*this);
        copy_bits(tmp);
        tmp.head_ = Null;
    }

    static constexpr std::uint64_t kUnsetMark = 0x100;
    Kind kind() const { return static_cast<Kind>(head_ & 0xFFu); }
    // Whether the payload lives in a heap object (that copies share and
    // that is released with the last of them).
    bool has_payload() const { return is_heap(); }
    // Lets go of a payload that other values hold too, before this value is
    // overwritten: nothing is released, so no code runs. False, and nothing
    // done, when this value is the payload's last holder.
    QUILLO_INLINE bool let_go_if_shared() noexcept {
        if (payload_.object->refs <= 1) return false;
        --payload_.object->refs;
        return true;
    }
    bool is(Kind k) const { return kind() == k; }
    bool is_null() const { return kind() == Null; }

    // Payload access; each requires the matching kind.
    std::int64_t as_number() const { return payload_.number; }
    double as_float() const { return payload_.floating; }
    bool as_boolean() const { return payload_.boolean; }
    // A text's bytes (valid until the text is released or appended to).
    std::string_view text() const;
    std::span<const Value> items() const;
    // The number of bytes of a text or items of an array.
    std::size_t length() const { return head_ >> kLengthShift; }
    // The payload object of a heap kind, for the code that manages it.
    const detail::HeapObject* heap_object() const { return payload_.object; }
    // Defined in dict.h, where a dict's payload is.
    inline const DictMap& entries() const;
    // A function's source (parameter names and body) and its compiled form.
    const std::shared_ptr<const FunctionCode>& code() const;
    const CompiledFunction& compiled() const {
        return *static_cast<const detail::FunctionObject*>(payload_.object)->code;
    }
    const RectData& rect_data() const;
    ColorData color_data() const {
        return {static_cast<std::uint8_t>(head_ >> 8), static_cast<std::uint8_t>(head_ >> 16),
                static_cast<std::uint8_t>(head_ >> 24)};
    }
    CircleData circle_data() const {
        return {static_cast<std::int32_t>(static_cast<std::uint32_t>(head_ >> 32)),
                payload_.pair.first, static_cast<std::uint32_t>(payload_.pair.second)};
    }
    const TriangleData& triangle_data() const;

    // Writable access to an array's items or a dict's entries: a payload
    // shared with other values is copied first, so the change shows through
    // this value only. The items may be changed and reordered but not added
    // or removed (push_item appends).
    ItemBuffer& items_mut();
    DictMap& entries_mut();

    // Appends bytes to a text: onto the buffer's end when nobody has
    // appended past this text (shared or not), otherwise onto a copy.
    void append_text(std::string_view bytes) {
        // `bytes` may lie in this very buffer; std::string's append allows
        // that.
        std::string& buffer = text_buffer_for_append(bytes.size());
        buffer.append(bytes.data(), bytes.size());
        set_length(buffer.size());
    }
    // The same with bytes that `write` appends to the std::string it is
    // given (and does nothing else to).
    template <typename Write> void append_text_with(Write&& write);

    // True when this value's payload is held by no other value (always true
    // for inline kinds). Used by operations that may reuse a payload.
    bool unshared() const;

  private:
    explicit Value(Kind k) noexcept : head_(k) { payload_.number = 0; }
    explicit Value(Kind k, detail::HeapObject* obj, std::size_t length = 0) noexcept
        : head_(k | (std::uint64_t{length} << kLengthShift)) {
        payload_.object = obj;
    }
    friend class ItemBuffer;
    friend void push_item(Value& array, Value item);
    friend void push_item_general(Value& array, Value& item);
    friend void push_item_rest(Value& array, Value& item);

    // A text's or array's length sits above the kind byte of the head: 56
    // bits, more than any memory holds.
    static constexpr unsigned kLengthShift = 8;
    void set_length(std::size_t length) {
        head_ = (head_ & 0xFFu) | (std::uint64_t{length} << kLengthShift);
    }
    // The text's buffer, made ready for bytes to be appended after this
    // value's end (see append_text); a copy gets room for `extra` more.
    std::string& text_buffer_for_append(std::size_t extra);
    std::string& text_buffer_copied(std::size_t extra);

    // Kinds whose payload lives in a heap object.
    static constexpr unsigned kHeapKinds = (1u << String) | (1u << Array) | (1u << Dict) |
                                           (1u << Function) | (1u << Rect) | (1u << Triangle);
    bool is_heap() const { return ((kHeapKinds >> kind()) & 1u) != 0; }
    void copy_bits(const Value& other) noexcept {
        head_ = other.head_;
        payload_ = other.payload_;
    }
    void retain() const noexcept { ++payload_.object->refs; }
    void release() noexcept {
        if (--payload_.object->refs == 0) destroy(payload_.object);
    }
    static void destroy(detail::HeapObject* object) noexcept;
    // Writes a payload smaller than a word as one whole word, its bytes
    // first and zeros after: a narrow store over a zeroed word would make
    // the next read of the word (release_raw) wait until both stores are
    // done.
    template <typename T> void set_payload_bytes(const T& bytes) noexcept {
        static_assert(sizeof(T) <= sizeof(std::uint64_t));
        std::uint64_t word = 0;
        std::memcpy(&word, &bytes, sizeof bytes);
        payload_.number = static_cast<std::int64_t>(word);
    }
    void make_unshared();

    struct Pair {
        std::int32_t first, second;
    };

    // The first word: the kind in the low byte, a colour's r, g, b in the
    // next three, a circle's x in the high half. Kept as one word so that
    // every copy, move and reset reads and writes whole words.
    std::uint64_t head_;
    union {
        std::int64_t number;
        double floating;
        bool boolean;
        Pair pair; // Value::Circle's y and radius
        detail::HeapObject* object;
    } payload_;
};

static_assert(sizeof(Value) == 16, "a Value is two machine words");

namespace detail {

// The payloads read on every step of a running program; their accessors
// are inline. (A dict's payload is in dict.h.)
// What is known about the characters of a long text's buffer (see
// character_offset), worked out as far as a question needs.
struct CharacterIndex {
    // Every byte before ascii_end is ASCII; when non_ascii_found, the byte
    // at ascii_end is not (otherwise the bytes after it are not looked at
    // yet).
    std::size_t ascii_end = 0;
    bool non_ascii_found = false;
    // Where characters 0, 64, 128, ... start, once a text is found not to
    // be all ASCII.
    std::vector<std::size_t> marks;
    // The last character found past the marks and where it starts (before
    // the buffer's end, like a mark), so that reading a text a character
    // at a time steps one character from the last.
    std::size_t recent_index = 0;
    std::size_t recent_offset = 0;
};

// A text's buffer, which the texts holding it see prefixes of.
struct StringObject final : HeapObject {
    explicit StringObject(std::string t) : text(std::move(t)) {}
    HeapObject* clone() const override { return new StringObject(text); }
    std::string text;
    mutable std::unique_ptr<CharacterIndex> index;
    // Forgets what was known about bytes at or after `length` (before they
    // are replaced).
    void forget_from(std::size_t length);
};

} // namespace detail

// The items of an array's buffer: a vector of values that grows with
// realloc. A value moves by its bytes (see Value::relocate), and a large
// block then moves by remapping its pages instead of being copied into
// fresh ones, so building an array of millions of items touches its memory
// about once, as appending to a block should.
class ItemBuffer {
  public:
    ItemBuffer() = default;
    // Takes the items of a vector.
    explicit ItemBuffer(std::vector<Value>&& items);
    // Copies items, with room for `capacity` in all.
    explicit ItemBuffer(std::span<const Value> items, std::size_t capacity);
    ItemBuffer(const ItemBuffer& other) : ItemBuffer(std::span(other.begin(), other.end()), 0) {}
    ItemBuffer& operator=(const ItemBuffer&) = delete;
    ItemBuffer(ItemBuffer&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
          capacity_(std::exchange(other.capacity_, 0)) {}
    ItemBuffer& operator=(ItemBuffer&& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
        return *this;
    }
    ~ItemBuffer();

    Value* data() { return data_; }
    const Value* data() const { return data_; }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    bool empty() const { return size_ == 0; }
    Value* begin() { return data_; }
    Value* end() { return data_ + size_; }
    const Value* begin() const { return data_; }
    const Value* end() const { return data_ + size_; }
    Value& operator[](std::size_t i) { return data_[i]; }
    const Value& operator[](std::size_t i) const { return data_[i]; }
    Value& back() { return data_[size_ - 1]; }

    QUILLO_INLINE void push_back(Value&& item) {
        if (size_ == capacity_) [[unlikely]]
            reserve(std::max<std::size_t>({4, size_ + 1, 2 * capacity_}));
        new (data_ + size_) Value(std::move(item));
        ++size_;
    }
    // Room for `count` items in all (std::bad_alloc when there is none).
    void reserve(std::size_t count);
    // Drops the items past `count`, or adds nulls up to it.
    void resize(std::size_t count);

  private:
    Value* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

namespace detail {

// An array's buffer, which the arrays holding it see prefixes of.
struct ArrayObject final : HeapObject {
    explicit ArrayObject(ItemBuffer i);
    HeapObject* clone() const override { return new ArrayObject(ItemBuffer(items), height); }
    ArrayObject(ItemBuffer i, std::uint32_t h) : items(std::move(i)), height(h) {}
    ItemBuffer items;
    // Above the height of every array buffer that an item reaches (see
    // push_item): appending in place onto a buffer that other values hold
    // must never make it reach itself, or its count would never fall to 0.
    std::uint32_t height = 0;
};

} // namespace detail

QUILLO_INLINE std::string_view Value::text() const {
    return {static_cast<const detail::StringObject*>(payload_.object)->text.data(), length()};
}

QUILLO_INLINE std::string& Value::text_buffer_for_append(std::size_t extra) {
    auto* object = static_cast<detail::StringObject*>(payload_.object);
    std::string& text = object->text;
    // A buffer others hold is appended to only within its room (see
    // Value): its bytes never move while someone may be reading them.
    if (text.size() == length() && (object->refs == 1 || text.capacity() - text.size() >= extra))
        [[likely]]
        return text;
    return text_buffer_copied(extra);
}

template <typename Write> void Value::append_text_with(Write&& write) {
    auto* object = static_cast<detail::StringObject*>(payload_.object);
    if (object->refs == 1 && object->text.size() == length()) {
        write(object->text);
        set_length(object->text.size());
        return;
    }
    // A buffer others hold must not move: the bytes are made apart.
    std::string piece;
    write(piece);
    append_text(piece);
}

QUILLO_INLINE std::span<const Value> Value::items() const {
    return {static_cast<const detail::ArrayObject*>(payload_.object)->items.data(), length()};
}

// Appends an item to an array value: onto the buffer's end when nobody has
// appended past this array and the item cannot reach the buffer, otherwise
// onto one copy made with room for the item (so the items are copied at
// most once). Requires an array.
void push_item_general(Value& array, Value& item);
QUILLO_INLINE void push_item(Value& array, Value item) {
    auto* object = static_cast<detail::ArrayObject*>(array.payload_.object);
    ItemBuffer& items = object->items;
    const std::size_t length = array.length();
    // The common case: the array ends its buffer, which has room, and the
    // item reaches no buffer, so it goes in whoever else holds the buffer.
    if (items.size() == length && items.size() != items.capacity() && !item.is(Value::Array) &&
        !item.is(Value::Dict)) [[likely]] {
        items.push_back(std::move(item));
        array.set_length(length + 1);
        return;
    }
    push_item_general(array, item);
}

// The byte offset of character `index` of a text (its length in bytes when
// the text has fewer characters), `index` counted as unsigned: byte
// arithmetic when the text is all ASCII, otherwise a walk from the nearest
// of the buffer's marks, so that the cost does not grow with the position.
std::size_t character_offset(const Value& text, std::uint64_t index);
// The byte offsets of characters `first` and `last` of a text, each as
// character_offset gives it, except that a `last` below `first` gives the
// text's end.
std::pair<std::size_t, std::size_t> character_span(const Value& text, std::uint64_t first,
                                                   std::uint64_t last);

// The condition rule of `if`, `while` and `not`: numbers other than 0,
// floats other than 0.0 and -0.0 (NaN is true), true, and every text,
// array, dict, function and shape (even empty ones); never null.
inline bool is_truthy(const Value& value) {
    switch (value.kind()) {
    case Value::Number: return value.as_number() != 0;
    case Value::Float: return value.as_float() != 0.0;
    case Value::Boolean: return value.as_boolean();
    case Value::Null: return false;
    default: return true;
    }
}

// "number", "float", "string", "boolean", "array", "dict", "null", or
// "unknown" for functions and shapes.
std::string_view type_name(const Value& value);
std::string_view type_name(Value::Kind kind);

// The equality of `match` arms: same kind among numbers, floats (closer than
// the double's machine epsilon), texts, booleans and null; nothing else
// matches.
bool values_match(const Value& subject, const Value& pattern);

// Truncation toward zero, saturating at the integer limits; NaN gives 0.
std::int64_t to_integer(double d);

// A number as an integer: a float is truncated toward zero (saturating, NaN
// gives 0). False for every other kind.
inline bool as_integer(const Value& v, std::int64_t& out) {
    if (v.is(Value::Number)) {
        out = v.as_number();
        return true;
    }
    if (v.is(Value::Float)) {
        out = to_integer(v.as_float());
        return true;
    }
    return false;
}

// A number as a double: an integer becomes the nearest double. False for
// every other kind.
inline bool as_double(const Value& v, double& out) {
    if (v.is(Value::Float)) {
        out = v.as_float();
        return true;
    }
    if (v.is(Value::Number)) {
        out = static_cast<double>(v.as_number());
        return true;
    }
    return false;
}

// The absolute difference below which two floats count as equal.
inline constexpr double kFloatEpsilon = 2.220446049250313e-16;

// Room for `count` values, on the native stack when there are at most N and
// on the heap otherwise: where a call keeps its argument values, so that
// the common call allocates nothing.
template <std::size_t N> class ValueBuffer {
  public:
    explicit ValueBuffer(std::size_t count) {
        if (count > N) {
            more_.resize(count);
            data_ = more_.data();
        }
    }
    ValueBuffer(const ValueBuffer&) = delete;
    ValueBuffer& operator=(const ValueBuffer&) = delete;
    Value* data() { return data_; }
    Value& operator[](std::size_t i) { return data_[i]; }

  private:
    Value inline_[N];
    std::vector<Value> more_;
    Value* data_ = inline_;
};

} // namespace quillo
