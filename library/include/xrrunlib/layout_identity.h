#pragma once
// The layout identity of the library's interface: a hash over the entries in their
// declared order with their signatures and the state block's fields with their types. A program and
// a library built from different headers get different identities and refuse each other.
#include <cstdint>
#include <string_view>

#include "xrrunlib/entry_table.h"

namespace xr {

namespace detail {
constexpr std::uint64_t fnv1a(std::uint64_t hash, std::string_view text) {
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}
} // namespace detail

constexpr std::uint64_t layoutIdentity() {
    std::uint64_t h = 14695981039346656037ull;
#define XR_HASH_FIELD(type, name) h = detail::fnv1a(h, #type " " #name ";");
#define XR_HASH_ARRAY(type, name, count) h = detail::fnv1a(h, #type " " #name "[" #count "];");
    XR_SESSION_STATE_FIELDS(XR_HASH_FIELD, XR_HASH_ARRAY)
#undef XR_HASH_FIELD
#undef XR_HASH_ARRAY
#define XR_HASH_ENTRY(name, type) h = detail::fnv1a(h, #name " " #type ";");
    XR_LIBRARY_ENTRIES(XR_HASH_ENTRY)
#undef XR_HASH_ENTRY
    h = detail::fnv1a(h, "entries=31");
    return h;
}

} // namespace xr
