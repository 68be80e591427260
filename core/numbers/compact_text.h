// A byte string in 16 bytes: up to 15 bytes held in place, a longer one
// (up to 4 GiB) on the heap. A profile keeps the text of every number it
// read, for writing it back exactly, and nearly all of them are short
// ("6780.000", "-0.0325"): a std::string takes twice the room for those,
// and a 100,000-PVI profile keeps over a quarter of a million.
//
//   CompactText t("499.99999999999983");  // 18 bytes: on the heap
//   t == "499.99999999999983", t.str() + " m"
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace quindara {

class CompactText {
public:
    CompactText() { Clear(); }
    // Implicit, as a std::string is made from its text.
    CompactText(std::string_view text) { Set(text); }           // NOLINT
    CompactText(const std::string& text) { Set(text); }         // NOLINT
    CompactText(const char* text) { Set(std::string_view(text)); }  // NOLINT
    CompactText(const CompactText& other) { Set(other.view()); }
    CompactText(CompactText&& other) noexcept {
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        other.Clear();
    }
    CompactText& operator=(const CompactText& other) {
        if (this != &other) assign(other.data(), other.size());
        return *this;
    }
    CompactText& operator=(CompactText&& other) noexcept {
        if (this != &other) {
            Release();
            std::memcpy(bytes_, other.bytes_, sizeof bytes_);
            other.Clear();
        }
        return *this;
    }
    ~CompactText() { Release(); }

    void assign(const char* text, std::size_t size) {
        Release();
        Set(std::string_view(text, size));
    }

    bool empty() const { return size() == 0; }
    std::size_t size() const {
        if (!OnHeap()) return static_cast<unsigned char>(bytes_[kTag]);
        std::uint32_t n;
        std::memcpy(&n, bytes_ + kSizeAt, sizeof n);
        return n;
    }
    const char* data() const {
        if (!OnHeap()) return bytes_;
        const char* p;
        std::memcpy(&p, bytes_, sizeof p);
        return p;
    }
    std::string_view view() const { return {data(), size()}; }
    operator std::string_view() const { return view(); }  // NOLINT
    std::string str() const { return std::string(view()); }

    friend bool operator==(const CompactText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const CompactText& a, const CompactText& b) { return a.view() == b.view(); }
    friend std::ostream& operator<<(std::ostream& out, const CompactText& t) { return out << t.view(); }

private:
    // In place: the bytes, then their count in the last byte. On the heap:
    // the pointer, the size as 32 bits at kSizeAt, and kHeap in the last byte.
    static constexpr std::size_t kTag = 15, kSizeAt = 8;
    static constexpr unsigned char kHeap = 0xFF;
    static_assert(sizeof(char*) <= kSizeAt, "the pointer fits before the size");

    bool OnHeap() const { return static_cast<unsigned char>(bytes_[kTag]) == kHeap; }
    void Clear() { std::memset(bytes_, 0, sizeof bytes_); }
    void Set(std::string_view text) {
        Clear();
        if (text.size() <= kTag) {
            std::memcpy(bytes_, text.data(), text.size());
            bytes_[kTag] = static_cast<char>(text.size());
            return;
        }
        const std::uint32_t n = static_cast<std::uint32_t>(text.size());
        char* p = new char[n];
        std::memcpy(p, text.data(), n);
        std::memcpy(bytes_, &p, sizeof p);
        std::memcpy(bytes_ + kSizeAt, &n, sizeof n);
        bytes_[kTag] = static_cast<char>(kHeap);
    }
    void Release() {
        if (OnHeap()) delete[] data();
        Clear();
    }
    char bytes_[16];
};

}  // namespace quindara
