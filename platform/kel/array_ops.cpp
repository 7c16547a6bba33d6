#include "platform/kel/array_ops.hpp"

#include <vector>

#include "platform/kel/messages.hpp"
#include "platform/lang/elements.hpp"
#include "platform/lang/number_text.hpp"

namespace kel::core::array_ops {
namespace {

using lang::core::Elements, lang::core::Exact, lang::core::generate, lang::core::number_text,
    lang::core::Shape;
using DataType = lang::core::type::Id;

constexpr Shape scalar = nullptr;
constexpr std::size_t num_dimensions = ArraySize::num_dimensions;

Elements single(Constant const& constant) {
  Elements elements(constant);
  if (!elements.isSingle()) throw brf::error<msg::NotOneElement>(to_user_string(elements.size()));
  return elements;
}

/// The constant whose element i is element `position(i)` of `source`.
Constant gather(Elements const& source, Shape shape, auto position) {
  return generate(source.dataType(), shape, [&](std::size_t i) { return source.at<Exact>(position(i)); });
}

DataType common_type(DataType a, DataType b) { return a == b ? a : DataType::Double; }

/// How far apart, in column-major order, neighbours along a dimension are.
std::size_t stride(ArraySize const& size, std::size_t dimension) {
  std::size_t product = 1;
  for (std::size_t d = 0; d < std::min(dimension, num_dimensions); ++d) product *= size[d];
  return product;
}

std::size_t checked_subscript(Elements const& subscripts, std::size_t index, std::size_t extent) {
  Exact const subscript = subscripts.at<Exact>(index);
  auto const shown = [&] { return number_text(static_cast<double>(subscript + 1)); };
  if (std::trunc(subscript) != subscript) throw brf::error<msg::FractionalSubscript>(shown());
  if (subscript < 0 || subscript >= extent) throw brf::error<msg::SubscriptOutOfRange>(shown(), extent);
  return static_cast<std::size_t>(subscript);
}

void check_dimension(std::size_t dimension) {
  if (dimension >= num_dimensions) throw brf::error<msg::NoSuchDimension>(dimension + 1, num_dimensions);
}

/// A length too great to be held makes the array too large, rather than wrapping around.
std::size_t saturated(Exact length) {
  return static_cast<std::size_t>(std::min<Exact>(length, std::numeric_limits<std::size_t>::max()));
}

ArraySize concatenated_size(std::size_t dimension, std::vector<Elements> const& parts) {
  ArraySize const first = parts.front().size();
  auto dimensions = first.dimensions();
  Exact length = 0;
  for (Elements const& part : parts) {
    dimensions[dimension] = part.size()[dimension];
    if (dimensions != part.size().dimensions()) {
      throw brf::error<msg::ConcatenationSizeMismatch>(to_user_string(first), to_user_string(part.size()),
                                                       dimension + 1);
    }
    length += dimensions[dimension];
  }
  dimensions[dimension] = saturated(length);
  return ArraySize(dimensions);
}

}  // namespace

bool holds(Constant const& condition) { return lang::core::to_logical(single(condition).at<double>(0)); }

Constant colon(Constant const& first, Constant const& step, Constant const& last) {
  auto const from = single(first).at<double>(0);
  auto const by = single(step).at<double>(0);
  auto const to = single(last).at<double>(0);
  double const steps = std::floor((to - from) / by);
  if (!std::isfinite(steps) || !std::isfinite(by)) {
    throw brf::error<msg::InvalidRange>(number_text(from), number_text(by), number_text(to));
  }
  ArraySize const size(1, saturated(std::max(steps + 1, 0.0)));
  return generate(DataType::Double, &size, [&](std::size_t i) { return from + static_cast<double>(i) * by; });
}

Constant eye(std::size_t order) {
  ArraySize const size(order, order);
  return generate(DataType::Double, &size, [&](std::size_t i) { return i % (order + 1) == 0 ? 1.0 : 0.0; });
}

Constant uniform(Constant const& element, ArraySize const& size) {
  return gather(single(element), &size, std::identity());
}

Constant reshape(Constant const& array, ArraySize const& size) {
  Elements const source(array);
  if (source.size().numElements() != size.numElements()) {
    throw brf::error<msg::ReshapeSizeMismatch>(to_user_string(source.size()), to_user_string(size));
  }
  return gather(source, &size, std::identity());
}

Constant repmat(Constant const& array, ArraySize const& counts) {
  Elements const source(array);
  ArraySize const tile = source.size();
  ArraySize::Dimensions dimensions;
  for (std::size_t d = 0; d < num_dimensions; ++d) dimensions[d] = saturated(Exact(tile[d]) * counts[d]);
  ArraySize const size(dimensions);
  return gather(source, &size, [&](std::size_t i) {
    std::size_t position = 0;
    for (std::size_t d = 0; d < num_dimensions; i /= size[d++]) position += i % tile[d] * stride(tile, d);
    return position;
  });
}

Constant concatenate(std::size_t dimension, std::span<Constant const> arrays) {
  check_dimension(dimension);
  ArraySize const nothing(0, 0);
  std::vector<Elements> parts;
  for (Constant const& array : arrays) {
    if (Elements const part(array); part.size() != nothing) parts.push_back(part);
  }
  if (parts.empty()) return arrays.empty() ? lang::core::Array<double>(nothing, {}) : arrays.front();

  ArraySize const size = concatenated_size(dimension, parts);
  DataType dataType = parts.front().dataType();
  for (Elements const& part : parts) dataType = common_type(dataType, part.dataType());

  // In column-major order the parts take turns, each with one run of its elements.
  std::vector<Exact> numbers;
  numbers.reserve(size.numElements());
  for (std::size_t turn = 0; numbers.size() < size.numElements(); ++turn) {
    for (Elements const& part : parts) {
      std::size_t const run = stride(part.size(), dimension + 1);
      for (std::size_t i = 0; i < run; ++i) numbers.push_back(part.at<Exact>(turn * run + i));
    }
  }
  return generate(dataType, &size, [&](std::size_t i) { return numbers[i]; });
}

Constant accumulate(Constant const& array, lang::core::accum::Id id) {
  using lang::core::accum::Id;
  Elements const source(array);
  auto const op = to_base(id);
  std::size_t const count = source.size().numElements();
  if (count == 0) {
    if (id == Id::Max || id == Id::Min) throw brf::error<msg::EmptyExtremum>(to_user_string(source.size()));
    double const neutral = id == Id::Product || id == Id::All ? 1 : 0;
    return convert(result_type(op, source.dataType()), Constant(neutral));
  }
  auto const element = [&](std::size_t i) { return gather(source, scalar, [&](std::size_t) { return i; }); };
  Constant result = lang::core::apply(op, element(0));
  for (std::size_t i = 1; i < count; ++i) result = lang::core::apply(op, result, element(i));
  return result;
}

Constant extremum_position(Constant const& array, lang::core::tmpl::Extremum which) {
  using lang::core::accum::Id;
  Constant const extremum = accumulate(array, which == lang::core::tmpl::Extremum::Max ? Id::Max : Id::Min);
  Exact const wanted = Elements(extremum).at<Exact>(0);
  Elements const source(array);
  std::size_t position = 0;
  while (!std::isnan(wanted) && source.at<Exact>(position) != wanted) ++position;
  return position;
}

Constant choose(Constant const& condition, Constant const& whereTrue, Constant const& whereFalse) {
  Elements const conditions(condition), a(whereTrue), b(whereFalse);
  ArraySize const size = conditions.size();
  for (Elements const& choice : {a, b}) {
    if (!choice.isSingle() && choice.size() != size) {
      throw brf::error<msg::ChoiceSizeMismatch>(to_user_string(size), to_user_string(choice.size()));
    }
  }
  return generate(common_type(a.dataType(), b.dataType()), &size, [&](std::size_t i) {
    return (lang::core::to_logical(conditions.at<double>(i)) ? a : b).at<Exact>(i);
  });
}

Constant block_index(Constant const& array, std::span<Constant const> subscripts) {
  Elements const source(array);
  ArraySize::Dimensions dimensions = ArraySize().dimensions();
  std::vector<std::size_t> positions = {0};
  for (std::size_t d = 0; d < subscripts.size(); ++d) {
    Elements const along(subscripts[d]);
    std::size_t const count = along.size().numElements();
    if (count != 1) {
      check_dimension(d);
      dimensions[d] = count;
    }
    std::vector<std::size_t> wider;
    wider.reserve(ArraySize(dimensions).numElements());
    for (std::size_t i = 0; i < count; ++i) {
      std::size_t const subscript = checked_subscript(along, i, source.size().extent(d, subscripts.size()));
      std::size_t const offset = subscript * stride(source.size(), d);
      for (std::size_t const position : positions) wider.push_back(position + offset);
    }
    positions = std::move(wider);
  }
  ArraySize const size(dimensions);
  return gather(source, &size, [&](std::size_t i) { return positions[i]; });
}

Constant scalar_index(Constant const& array, std::span<Constant const> subscripts) {
  Elements const source(array);
  ArraySize const size = source.size();
  std::size_t position = 0;
  for (std::size_t d = 0; d < subscripts.size(); ++d) {
    position +=
        checked_subscript(single(subscripts[d]), 0, size.extent(d, subscripts.size())) * stride(size, d);
  }
  return gather(source, scalar, [&](std::size_t) { return position; });
}

Constant array_index(Constant const& array, Constant const& subscripts) {
  Elements const source(array), positions(subscripts);
  ArraySize const size = positions.size();
  std::size_t const count = source.size().numElements();
  return gather(source, &size, [&](std::size_t i) { return checked_subscript(positions, i, count); });
}

Constant extract(Constant const& tuple, std::size_t index) {
  auto const* held = tuple.getIf<lang::core::Tuple>();
  if (!held) throw brf::error<msg::NotATuple>(to_user_string(Elements(tuple).size()));
  auto const& results = held->constants();
  if (index >= results.size()) throw brf::error<msg::NoSuchResult>(index + 1, results.size());
  return results[index];
}

}  // namespace kel::core::array_ops
