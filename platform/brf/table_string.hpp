// Interned strings: one pointer each, equal exactly when the pointers are.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/brf/protocol.hpp"

namespace brf {

/// A text in the process-wide table, which any thread may add to and which is never emptied.
/// Order, hash and fingerprint are those of the text.
template <class Char>
class BasicTableString {
 public:
  using View = std::basic_string_view<Char>;

  BasicTableString() = default;
  explicit BasicTableString(View text);

  View view() const { return entry_ ? entry_->text : View(&terminator, 0); }
  std::basic_string<Char> string() const { return std::basic_string<Char>(view()); }
  Char const* data() const { return view().data(); }
  std::size_t size() const { return view().size(); }
  bool empty() const { return !entry_; }

  Ordering compare(BasicTableString const& other) const {
    return equals(other) ? Ordering::Equal : brf::compare(view(), other.view());
  }
  bool equals(BasicTableString const& other) const { return entry_ == other.entry_; }
  std::uint64_t hash() const { return entry_ ? entry_->hash : 0; }
  void incorporate(Sink& sink) const { brf::incorporate_data(sink, view()); }
  bool operator<(BasicTableString const& other) const { return compare(other) == Ordering::Less; }

  /// For tables that are only searched, as it differs from run to run. It reads no memory, and keeps
  /// strings that were made together close together.
  struct AddressHash {
    std::size_t operator()(BasicTableString const& text) const noexcept {
      return reinterpret_cast<std::uintptr_t>(text.entry_) / sizeof(Entry);
    }
  };

 private:
  struct Entry {
    std::uint64_t hash;
    View text;  // followed by a terminator
  };

  static constexpr Char terminator = 0;  // so that `data` is never null

  Entry const* entry_ = nullptr;  // null for the empty text
};

extern template class BasicTableString<char>;
extern template class BasicTableString<char16_t>;

std::ostream& operator<<(std::ostream& stream, BasicTableString<char> const& text);

/// An interned string that `Check::check` has accepted.
template <class Check>
class CheckedString : public BasicTableString<char> {
 public:
  explicit CheckedString(std::string_view text) : BasicTableString((Check::check(text), text)) {}
};

}  // namespace brf
