#include "interpreter/value.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#include "lexer/utf8.h"

#include "interpreter/code.h"
#include "interpreter/dict.h"
#include "parser/ast.h"

namespace quillo {

namespace detail {

namespace {

struct RectObject final : HeapObject {
    explicit RectObject(Value::RectData d) : data(d) {}
    HeapObject* clone() const override { return new RectObject(data); }
    Value::RectData data;
};

struct TriangleObject final : HeapObject {
    explicit TriangleObject(Value::TriangleData d) : data(d) {}
    HeapObject* clone() const override { return new TriangleObject(data); }
    Value::TriangleData data;
};

// Objects whose count reached zero while another object was being
// destroyed. Destroying a container releases its elements; handling those
// here instead of recursively keeps the native stack flat however deeply
// arrays and dicts are nested.
struct Graveyard {
    std::vector<HeapObject*> pending;
    bool active = false;
};

Graveyard& graveyard() {
    // Never destroyed: values may be released by other static destructors.
    static Graveyard* g = new Graveyard;
    return *g;
}

void destroy(HeapObject* obj) noexcept {
    Graveyard& g = graveyard();
    if (g.active) {
        try {
            g.pending.push_back(obj);
            return;
        } catch (...) {
            // No room to defer it: destroy it right here instead.
            delete obj;
            return;
        }
    }
    g.active = true;
    delete obj;
    while (!g.pending.empty()) {
        HeapObject* next = g.pending.back();
        g.pending.pop_back();
        delete next;
    }
    g.active = false;
}

} // namespace
} // namespace detail

using detail::ArrayObject;
using detail::CharacterIndex;
using detail::DictObject;
using detail::FunctionObject;
using detail::RectObject;
using detail::StringObject;
using detail::TriangleObject;

Value Value::string(std::string text) {
    const std::size_t length = text.size();
    return Value(String, new StringObject(std::move(text)), length);
}

const Value& Value::ascii_character(unsigned char byte) {
    // Never destroyed, like the graveyard: values may be released by other
    // static destructors. A text appended to one of these goes on the end of
    // its buffer like any other (see push_item); the table's own value still
    // sees its one character.
    static const Value* table = [] {
        auto* texts = new Value[128];
        for (int c = 0; c < 128; ++c)
            texts[c] = Value::string(std::string(1, static_cast<char>(c)));
        return texts;
    }();
    return table[byte & 0x7F];
}

Value Value::array(std::vector<Value> items) {
    return array_from(ItemBuffer(std::move(items)));
}

Value Value::array_from(ItemBuffer items) {
    const std::size_t length = items.size();
    return Value(Array, new ArrayObject(std::move(items)), length);
}

ItemBuffer::ItemBuffer(std::vector<Value>&& items) {
    reserve(items.size());
    for (Value& item : items)
        push_back(std::move(item));
}

// The items' bytes are copied at once, then each payload gains its new
// holder: a buffer of numbers is one copy of its memory.
ItemBuffer::ItemBuffer(std::span<const Value> items, std::size_t capacity) {
    reserve(std::max(capacity, items.size()));
    if (items.empty()) return;
    std::memcpy(static_cast<void*>(data_), items.data(), items.size() * sizeof(Value));
    size_ = items.size();
    for (const Value& item : items) {
        if (item.is_heap()) item.retain();
    }
}

ItemBuffer::~ItemBuffer() {
    Value* const end = data_ + size_;
    for (Value* item = data_; item != end; ++item) {
        if (item->is_heap()) item->release();
    }
    if (data_ != nullptr) free_block(data_, capacity_ * sizeof(Value));
}

void ItemBuffer::reserve(std::size_t count) {
    if (count <= capacity_) return;
    if (count > SIZE_MAX / sizeof(Value)) throw std::bad_alloc();
    const std::size_t bytes = count * sizeof(Value);
    // Values move by their bytes (see Value::relocate): a small buffer's
    // items are copied into the new one as bytes, a large one grows with
    // realloc.
    if (capacity_ * sizeof(Value) <= kLargestSmallBlock) {
        void* moved = allocate_block(bytes);
        if (data_ != nullptr) {
            std::memcpy(moved, static_cast<void*>(data_), size_ * sizeof(Value));
            free_block(data_, capacity_ * sizeof(Value));
        }
        data_ = static_cast<Value*>(moved);
    } else {
        void* moved = std::realloc(static_cast<void*>(data_), bytes);
        if (moved == nullptr) throw std::bad_alloc();
        data_ = static_cast<Value*>(moved);
    }
    capacity_ = count;
}

void ItemBuffer::resize(std::size_t count) {
    while (size_ > count)
        data_[--size_].~Value();
    if (count > size_) {
        reserve(count);
        while (size_ < count)
            new (data_ + size_++) Value();
    }
}

Value Value::dict(DictMap map) {
    return Value(Dict, new DictObject(std::move(map)));
}

Value Value::function(std::shared_ptr<const FunctionCode> code) {
    Compiler c;
    return function(compile_function(c, std::move(code)));
}

Value Value::function(std::shared_ptr<const CompiledFunction> code) {
    return Value(Function, new FunctionObject(std::move(code)));
}

Value Value::rect(RectData r) {
    return Value(Rect, new RectObject(r));
}

Value Value::triangle(TriangleData t) {
    return Value(Triangle, new TriangleObject(t));
}

void Value::destroy(detail::HeapObject* object) noexcept {
    detail::destroy(object);
}

bool Value::unshared() const {
    return !is_heap() || payload_.object->refs == 1;
}

void Value::make_unshared() {
    if (payload_.object->refs == 1) return;
    detail::HeapObject* copy = payload_.object->clone();
    release();
    payload_.object = copy;
}

const std::shared_ptr<const FunctionCode>& Value::code() const {
    return static_cast<const FunctionObject*>(payload_.object)->code->source;
}

const Value::RectData& Value::rect_data() const {
    return static_cast<const RectObject*>(payload_.object)->data;
}

const Value::TriangleData& Value::triangle_data() const {
    return static_cast<const TriangleObject*>(payload_.object)->data;
}

std::string& Value::text_buffer_copied(std::size_t extra) {
    auto* object = static_cast<StringObject*>(payload_.object);
    const std::size_t length = this->length();
    if (object->refs == 1) {
        // Nobody else sees the bytes past this text: they go.
        object->forget_from(length);
        object->text.resize(length);
    } else {
        // Someone appended past this text, or it has no room: a copy of it,
        // with room to keep appending in constant amortised time.
        std::string copy;
        copy.reserve(std::max(length + extra, 2 * length));
        copy.append(object->text.data(), length);
        *this = Value::string(std::move(copy));
        object = static_cast<StringObject*>(payload_.object);
    }
    return object->text;
}

ItemBuffer& Value::items_mut() {
    auto* object = static_cast<ArrayObject*>(payload_.object);
    const std::size_t length = this->length();
    if (object->refs != 1) {
        *this = Value(Array, new ArrayObject(ItemBuffer(items(), length), object->height), length);
        object = static_cast<ArrayObject*>(payload_.object);
    }
    object->items.resize(length);
    return object->items;
}

DictMap& Value::entries_mut() {
    make_unshared();
    return static_cast<DictObject*>(payload_.object)->map;
}

std::string_view type_name(Value::Kind kind) {
    switch (kind) {
    case Value::Number: return "number";
    case Value::Float: return "float";
    case Value::String: return "string";
    case Value::Boolean: return "boolean";
    case Value::Array: return "array";
    case Value::Dict: return "dict";
    case Value::Null: return "null";
    default: return "unknown";
    }
}

std::string_view type_name(const Value& value) {
    return type_name(value.kind());
}

bool values_match(const Value& subject, const Value& pattern) {
    if (subject.kind() != pattern.kind()) return false;
    switch (subject.kind()) {
    case Value::Number: return subject.as_number() == pattern.as_number();
    case Value::Float: return std::fabs(subject.as_float() - pattern.as_float()) < kFloatEpsilon;
    case Value::String: return subject.text() == pattern.text();
    case Value::Boolean: return subject.as_boolean() == pattern.as_boolean();
    case Value::Null: return true;
    default: return false;
    }
}

std::int64_t to_integer(double d) {
    if (std::isnan(d)) return 0;
    // 2^63 is exactly representable; everything at or above it saturates.
    if (d >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
    if (d <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(d);
}

namespace {

// What a value's level is when it is not worked out (see level).
constexpr std::uint32_t kUnknownLevel = UINT32_MAX;

std::uint32_t above(std::uint32_t height) {
    return height == kUnknownLevel ? kUnknownLevel : height + 1;
}

// Above the height of every array buffer the value reaches (0 when it
// reaches none): an array's is one more than its buffer's height, a dict's
// one more than its highest value's. A dict with many entries or deep
// nesting is not looked through (it counts as unknown), so that the cost
// stays small.
std::uint32_t level(const Value& value, int& budget) {
    switch (value.kind()) {
    case Value::Array: return above(static_cast<const ArrayObject*>(value.heap_object())->height);
    case Value::Dict: {
        const DictMap& entries = value.entries();
        budget -= static_cast<int>(std::min<std::size_t>(entries.size(), 1000));
        if (budget < 0) return kUnknownLevel;
        std::uint32_t highest = 0;
        entries.for_each([&](Symbol, const Value& v) {
            if (highest != kUnknownLevel) highest = std::max(highest, level(v, budget));
        });
        return budget < 0 ? kUnknownLevel : above(highest);
    }
    default: return 0;
    }
}

std::uint32_t level(const Value& value) {
    int budget = 64;
    return level(value, budget);
}

} // namespace

// push_item's cases where the item may reach a buffer, or the array does
// not end its buffer.
[[gnu::noinline]] void push_item_rest(Value& array, Value& item);

detail::ArrayObject::ArrayObject(ItemBuffer i) : items(std::move(i)) {
    // Only arrays and dicts reach buffers; the scan of an array of numbers
    // or texts is a load and a test an item.
    constexpr unsigned kContainers = (1u << Value::Array) | (1u << Value::Dict);
    unsigned kinds = 0;
    for (const Value& item : items)
        kinds |= 1u << item.kind();
    if ((kinds & kContainers) == 0) return;
    for (const Value& item : items) {
        if (item.is(Value::Array) || item.is(Value::Dict)) height = std::max(height, level(item));
    }
}

// A buffer other values hold may take an item in place only when the item
// reaches no buffer as high as it: every buffer an item reaches is lower
// than the item's level, so an item whose level is at most the buffer's
// height cannot reach the buffer itself, and the buffer's height stays
// right. A buffer held by this array alone reaches nothing new through its
// holders (there are none), so it takes any item and rises to cover it.
void push_item_general(Value& array, Value& item) {
    auto* object = static_cast<ArrayObject*>(array.payload_.object);
    ItemBuffer& items = object->items;
    const std::size_t length = array.length();
    if (items.size() == length && object->refs == 1 && !item.is(Value::Array) &&
        !item.is(Value::Dict)) {
        // The buffer grows (the fast path in push_item saw it full).
        items.push_back(std::move(item));
        array.set_length(length + 1);
        return;
    }
    push_item_rest(array, item);
}

void push_item_rest(Value& array, Value& item) {
    auto* object = static_cast<ArrayObject*>(array.payload_.object);
    ItemBuffer& items = object->items;
    const std::size_t length = array.length();
    const std::uint32_t item_level = level(item);
    if (object->refs == 1) {
        if (items.size() != length) items.resize(length);
        object->height = std::max(object->height, item_level);
    } else if (items.size() != length || items.size() == items.capacity() ||
               item_level > object->height || item_level == kUnknownLevel) {
        // Others hold the buffer, which must not move (see Value): a copy,
        // with room to keep appending in constant amortised time.
        ItemBuffer copy(array.items(), std::max<std::size_t>(length + 1, 2 * length));
        const std::uint32_t height = std::max(object->height, item_level);
        array = Value(Value::Array, new ArrayObject(std::move(copy), height), length);
        object = static_cast<ArrayObject*>(array.payload_.object);
    }
    object->items.push_back(std::move(item));
    array.set_length(length + 1);
}

void detail::StringObject::forget_from(std::size_t length) {
    if (!index) return;
    if (index->ascii_end >= length) {
        index->ascii_end = length;
        index->non_ascii_found = false;
    }
    while (index->marks.size() > 1 && index->marks.back() >= length)
        index->marks.pop_back();
    if (index->recent_offset >= length) index->recent_index = index->recent_offset = 0;
}

namespace {

constexpr std::uint64_t kMarkSpacing = 64;

// Steps `count` characters forward from `pos` (or to the end of the text),
// taking eight ASCII characters at a time where it can. Decrements count by
// the characters stepped over.
std::size_t step_characters(std::string_view text, std::size_t pos, std::uint64_t& count) {
    while (count > 0 && pos < text.size()) {
        if (count >= 8 && pos + 8 <= text.size()) {
            std::uint64_t w;
            std::memcpy(&w, text.data() + pos, 8);
            if ((w & 0x8080808080808080ull) == 0) {
                pos += 8;
                count -= 8;
                continue;
            }
        }
        pos = next_char_end(text, pos);
        --count;
    }
    return pos;
}

// Whether the first `length` bytes of the buffer are all ASCII, scanning
// only bytes no earlier question has.
bool ascii_prefix(const std::string& text, CharacterIndex& index, std::size_t length) {
    if (index.ascii_end >= length) return true;
    if (index.non_ascii_found) return false;
    std::size_t pos = index.ascii_end;
    while (pos + 8 <= length) {
        std::uint64_t w;
        std::memcpy(&w, text.data() + pos, 8);
        if ((w & 0x8080808080808080ull) != 0) break;
        pos += 8;
    }
    while (pos < length && static_cast<unsigned char>(text[pos]) < 0x80)
        ++pos;
    index.ascii_end = pos;
    index.non_ascii_found = pos < length;
    return !index.non_ascii_found;
}

} // namespace

// A short text is walked from its start. In a long one, a mark is made only
// where a character starts before the buffer's end: the byte there is no
// continuation byte, so the characters before it end where they did
// whatever is appended later, and every prefix at least that long splits
// into the same characters before it.
std::size_t character_offset(const Value& text, std::uint64_t index) {
    const std::string_view view = text.text();
    if (index < kMarkSpacing || view.size() <= kMarkSpacing) return step_characters(view, 0, index);
    const auto& object = *static_cast<const StringObject*>(text.heap_object());
    if (!object.index) object.index = std::make_unique<CharacterIndex>();
    CharacterIndex& known = *object.index;
    const std::size_t length = view.size();
    if (ascii_prefix(object.text, known, length)) return index < length ? index : length;
    std::vector<std::size_t>& marks = known.marks;
    if (marks.empty()) marks.push_back(0);
    const std::string_view buffer = object.text;
    const std::uint64_t wanted = index / kMarkSpacing;
    while (marks.size() <= wanted && marks.back() < length) {
        std::uint64_t count = kMarkSpacing;
        const std::size_t next = step_characters(buffer, marks.back(), count);
        if (count != 0 || next >= buffer.size()) break;
        marks.push_back(next);
    }
    // The last mark within this text at or below the character wanted, or
    // the last character found when that is nearer.
    std::size_t k = std::min<std::size_t>(wanted, marks.size() - 1);
    while (marks[k] > length)
        --k;
    std::size_t from_index = k * kMarkSpacing;
    std::size_t from = marks[k];
    if (known.recent_offset < length && index >= known.recent_index &&
        known.recent_index > from_index) {
        from_index = known.recent_index;
        from = known.recent_offset;
    }
    std::uint64_t rest = index - from_index;
    const std::size_t found = step_characters(view, from, rest);
    // A position before this text's end starts a character for good.
    if (rest == 0 && found < length) {
        known.recent_index = index;
        known.recent_offset = found;
    }
    return found;
}

std::pair<std::size_t, std::size_t> character_span(const Value& text, std::uint64_t first,
                                                   std::uint64_t last) {
    const std::string_view view = text.text();
    std::uint64_t skip = first;
    // A short text, or a few characters on from the first, is walked.
    const std::size_t from = view.size() <= kMarkSpacing ? step_characters(view, 0, skip)
                                                         : character_offset(text, first);
    if (last < first) return {from, view.size()};
    std::uint64_t take = last - first;
    if (take <= kMarkSpacing || view.size() <= kMarkSpacing)
        return {from, step_characters(view, from, take)};
    return {from, character_offset(text, last)};
}

} // namespace quillo
