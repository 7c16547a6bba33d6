// The value protocol: ordering, equality, hash, fingerprint and the two annotation operations.
//
// Numbers, strings, optionals, pairs and sequences have it built in. A class joins by listing its
// fields once,
//
//     static auto fields(auto& self) { return std::tie(self.name_, self.size_); }
//
// and, where its rule differs or it has no fields to list, by defining the member in question:
// `compare`, `equals`, `hash`, `incorporate`, `equalsIgnoringAnnotation` or `stripAnnotation`.
//
// Clients store hashes and fingerprints, so neither may ever change.
#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>
#include <tuple>
#include <utility>

/// Makes the protocol's functions members of the current namespace, where lookup finds them for its types.
#define BRF_USING_VALUE_PROTOCOL                                                       \
  using ::brf::compare, ::brf::operator==, ::brf::hash_value, ::brf::incorporate_data, \
      ::brf::equal_ignore_annotation, ::brf::strip_annotation_inplace

namespace brf {

enum class Ordering : std::uint8_t { Equal = 0, Less = 1, Greater = 2 };

/// Receives a fingerprint piece by piece.
using Sink = std::function<void(char const*, std::size_t)>;

/// The combination of Boost before 1.81, which changed it.
constexpr std::uint64_t hash_combine(std::uint64_t seed, std::uint64_t value) {
  constexpr std::uint64_t multiplier = 0xc6a4a7935bd1e995;
  value *= multiplier;
  value ^= value >> 47;
  value *= multiplier;
  return (seed ^ value) * multiplier + 0xe6546b64;
}

namespace detail {

// clang-format off
template <class T> concept Number = std::is_arithmetic_v<T> || std::is_enum_v<T>;
template <class T> concept Text = std::convertible_to<T const&, std::string_view>;
template <class T> concept Optional = requires(T const& x) { x.has_value(); *x; };
template <class T> concept Sequence = requires(T const& x) { x.begin() != x.end(); x.size(); };
template <class T> concept Pair = requires { typename T::first_type; typename T::second_type; };
template <class T> concept ListsFields = requires(T const& x) { T::fields(x); };
template <class T> concept Record = ListsFields<T> || Pair<T>;
template <class T> concept OwnCompare = requires(T const& x) { { x.compare(x) } -> std::same_as<Ordering>; };
template <class T> concept OwnEquals = requires(T const& x) { x.equals(x); };
template <class T> concept Value = ListsFields<T> || OwnCompare<T>;
// clang-format on

template <class T>
constexpr bool follows_protocol() {
  if constexpr (Value<T> || Number<T>) {
    return true;
  } else if constexpr (Pair<T>) {
    return follows_protocol<typename T::first_type>() && follows_protocol<typename T::second_type>();
  } else if constexpr (requires { typename T::value_type; }) {
    return follows_protocol<typename T::value_type>() && (Optional<T> || Sequence<T>);
  } else {
    return false;
  }
}

}  // namespace detail

/// The functions below take nothing else, since lookup finds them for every type of our namespaces.
template <class T>
concept ProtocolType = detail::follows_protocol<T>();

/// A total order. Characters are signed; a NaN equals itself and -0 is less than 0; a missing value
/// comes first; sequences and fields compare in order, then the shorter is less.
template <ProtocolType T>
Ordering compare(T const& a, T const& b);

/// Whether `compare` gives Equal, often found faster.
template <ProtocolType T>
bool equal(T const& a, T const& b);

/// Sequences and fields fold from 0 with `hash_combine`; a missing value is 0. Serves unordered containers.
struct Hash {
  template <class T>
  std::uint64_t operator()(T const& value) const;
};

/// The same under the name that boost::hash looks for. That has its own for enums.
template <ProtocolType T>
std::uint64_t hash_value(T const& value) requires(!std::is_enum_v<T>) {
  return Hash()(value);
}

/// Feeds the fingerprint: numbers big-endian, 8-bit strings as stored, no counts and no lengths.
/// Raises std::bad_function_call for an empty sink.
template <ProtocolType T>
void incorporate_data(Sink& sink, T const& value);

template <ProtocolType T>
bool equal_ignore_annotation(T const& a, T const& b);

/// Leaves every value that shared storage with `value` as it was.
template <ProtocolType T>
void strip_annotation_inplace(T& value) requires(!std::is_const_v<T>);

namespace detail {

template <class T>
auto fields_of(T& record) {
  if constexpr (Pair<std::remove_const_t<T>>) {
    return std::tie(record.first, record.second);
  } else {
    return T::fields(record);
  }
}

/// An integer that stands for the number and orders as it does.
template <Number T>
constexpr auto key_of(T number) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(number);
  } else if constexpr (std::same_as<T, char>) {
    return static_cast<signed char>(number);
  } else if constexpr (std::same_as<T, double>) {
    constexpr auto greatest = std::numeric_limits<std::int64_t>::max();
    auto const bits = std::bit_cast<std::int64_t>(number);
    return __builtin_isnan(number) ? greatest : bits < 0 ? bits ^ greatest : bits;
  } else {
    return number;
  }
}

/// Calls `visit` on each field or element.
template <class T, class Visit>
void for_each_part(T& value, Visit visit) {
  if constexpr (Record<std::remove_const_t<T>>) {
    std::apply([&](auto&... field) { (visit(field), ...); }, fields_of(value));
  } else if constexpr (Optional<T>) {
    if (value) visit(*value);
  } else {
    for (auto& element : value) visit(element);
  }
}

/// Whether `test` holds for the fields or elements that both values have, taken in pairs.
template <class T, class Test>
bool all_common_parts(T const& a, T const& b, Test test) {
  if constexpr (Record<T>) {
    return std::apply(
        [&](auto const&... x) {
          return std::apply([&](auto const&... y) { return (test(x, y) && ...); }, fields_of(b));
        },
        fields_of(a));
  } else if constexpr (Optional<T>) {
    return !a || !b || test(*a, *b);
  } else {
    auto const [x, y] = std::mismatch(a.begin(), a.end(), b.begin(), b.end(), test);
    return x == a.end() || y == b.end();
  }
}

/// The number of parts, as far as values of one type can differ in it.
template <class T>
std::size_t length_of(T const& value) {
  if constexpr (Record<T>) {
    return 0;
  } else if constexpr (Optional<T>) {
    return value.has_value();
  } else {
    return value.size();
  }
}

}  // namespace detail

template <ProtocolType T>
Ordering compare(T const& a, T const& b) {
  if constexpr (detail::OwnCompare<T>) {
    return a.compare(b);
  } else if constexpr (detail::Number<T>) {
    auto const x = detail::key_of(a), y = detail::key_of(b);
    return x == y ? Ordering::Equal : x < y ? Ordering::Less : Ordering::Greater;
  } else {
    auto order = Ordering::Equal;
    bool const tied = detail::all_common_parts(
        a, b, [&](auto const& x, auto const& y) { return (order = brf::compare(x, y)) == Ordering::Equal; });
    return tied ? brf::compare(detail::length_of(a), detail::length_of(b)) : order;
  }
}

template <ProtocolType T>
bool equal(T const& a, T const& b) {
  if constexpr (detail::OwnEquals<T>) {
    return a.equals(b);
  } else if constexpr (detail::OwnCompare<T> || detail::Number<T>) {
    return brf::compare(a, b) == Ordering::Equal;
  } else {
    return detail::length_of(a) == detail::length_of(b) &&
           detail::all_common_parts(a, b, [](auto const& x, auto const& y) { return brf::equal(x, y); });
  }
}

template <detail::Value T>
bool operator==(T const& a, T const& b) {
  return brf::equal(a, b);
}

template <class T>
std::uint64_t Hash::operator()(T const& value) const {
  if constexpr (requires { value.hash(); }) {
    return value.hash();
  } else if constexpr (detail::Number<T>) {
    return static_cast<std::uint64_t>(detail::key_of(value));
  } else if constexpr (detail::Optional<T>) {
    return value ? (*this)(*value) : 0;
  } else {
    std::uint64_t seed = 0;
    detail::for_each_part(value, [&](auto const& part) { seed = hash_combine(seed, (*this)(part)); });
    return seed;
  }
}

template <ProtocolType T>
void incorporate_data(Sink& sink, T const& value) {
  if constexpr (requires { value.incorporate(sink); }) {
    value.incorporate(sink);
  } else if constexpr (detail::Number<T>) {
    auto bits = static_cast<std::uint64_t>(detail::key_of(value));
    char bytes[sizeof(T)];
    for (std::size_t i = sizeof(T); i-- > 0; bits >>= 8) bytes[i] = static_cast<char>(bits);
    sink(bytes, sizeof(T));
  } else if constexpr (detail::Text<T>) {
    sink(value.data(), value.size());
  } else {
    detail::for_each_part(value, [&](auto const& part) { brf::incorporate_data(sink, part); });
  }
}

template <ProtocolType T>
bool equal_ignore_annotation(T const& a, T const& b) {
  if constexpr (requires { a.equalsIgnoringAnnotation(b); }) {
    return a.equalsIgnoringAnnotation(b);
  } else if constexpr (detail::Record<T> || detail::Optional<T> || detail::Sequence<T>) {
    return detail::length_of(a) == detail::length_of(b) &&
           detail::all_common_parts(
               a, b, [](auto const& x, auto const& y) { return brf::equal_ignore_annotation(x, y); });
  } else {
    return brf::equal(a, b);
  }
}

template <ProtocolType T>
void strip_annotation_inplace(T& value) requires(!std::is_const_v<T>) {
  if constexpr (requires { value.stripAnnotation(); }) {
    value.stripAnnotation();
  } else if constexpr (detail::Record<T> || detail::Optional<T> || detail::Sequence<T>) {
    detail::for_each_part(value, []<class Part>(Part& part) {
      if constexpr (!std::is_const_v<Part>) brf::strip_annotation_inplace(part);
    });
  }
}

}  // namespace brf
