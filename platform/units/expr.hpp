// Units as the typed layer sees them: canonical products of named units.
#pragma once

#include <functional>
#include <iosfwd>
#include <vector>

#include "platform/brf/exception.hpp"
#include "platform/units/unit.hpp"

namespace units2::core {

BRF_USING_VALUE_PROTOCOL;

/// Named units with their exponents, each unit once, no exponent 0, in one fixed order.
using Factors = std::vector<std::pair<unit_manager::Unit const*, double>>;

struct Info;

/// A dimension: a unit made of fundamental units alone.
struct FundamentalExpr {
  Info const* info;

  bool operator==(FundamentalExpr const&) const = default;
};

/// All that is known of a unit. There is one for each distinct unit, and it lives as long as the process.
struct Info {
  Factors factors;
  FundamentalExpr fundamental;
  bool affine;  // whether degC or degF is among the factors
  std::string text;
  std::uint64_t hash;
  unit_manager::Scale scale;
};

/// A unit, in one pointer. Order, hash and fingerprint are those of its text. Whatever makes a unit raises
/// a message for an exponent or a scale too large or too small to compute with.
class Expr {
 public:
  /// The unit 1.
  Expr();
  explicit Expr(FundamentalExpr const& dimension) : info_(dimension.info) {}

  /// Reads "kg*m/s^2". Raises a message for broken text or an unknown unit.
  explicit Expr(std::string_view text);

  /// The product of the factors, which may come in any order and repeat.
  explicit Expr(Factors factors);

  Info const& info() const { return *info_; }
  bool isOne() const { return info_->factors.empty(); }
  bool isDimensionless() const { return info_->fundamental.info->factors.empty(); }

  brf::Ordering compare(Expr const& other) const { return brf::compare(info_->text, other.info_->text); }
  bool equals(Expr const& other) const { return info_ == other.info_; }
  std::uint64_t hash() const { return info_->hash; }
  void incorporate(brf::Sink& sink) const { brf::incorporate_data(sink, info_->text); }

 private:
  Info const* info_;
};

Expr operator*(Expr const& a, Expr const& b);
Expr operator/(Expr const& a, Expr const& b);

/// Raises a message for an exponent that is not finite.
Expr pow(Expr const& base, double exponent);

inline bool commensurate(Expr const& a, Expr const& b) {
  return a.info().fundamental == b.info().fundamental;
}

/// A quantity q in one unit is factor * q + offset in another.
struct Conversion {
  double factor = 1;
  double offset = 0;
};

/// The offset is 0 unless one of the two is degC or degF alone. Raises a message for different dimensions,
/// and for a factor that no double holds.
Conversion conversion(Expr const& from, Expr const& to);

/// Writes text that reads back as the same unit.
std::ostream& operator<<(std::ostream& stream, Expr const& unit);

/// Unit text as a model wrote it, not yet read.
class ExprString {
 public:
  explicit ExprString(std::string_view text) : text_(text) {}

  brf::BasicTableString<char> const& expr() const { return text_; }

  static auto fields(auto& self) { return std::tie(self.text_); }

 private:
  brf::BasicTableString<char> text_;
};

}  // namespace units2::core
