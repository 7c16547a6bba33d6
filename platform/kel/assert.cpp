#include "platform/kel/assert.hpp"

namespace kel::core {

AssertGroup::AssertGroup(Vector<Assert> const& asserts)
    : predicates_(Join(brf::transformed(asserts, &Assert::pred))),
      reports_(brf::transformed(asserts, &Assert::report)) {}

Assertion::Assertion(Expression in, Vector<Assert> const& asserts)
    : Assertion(std::move(in), AssertGroup(asserts)) {}

Assertion::Assertion(Expression in, AssertGroup const& asserts)
    : FixedKind(std::move(in), asserts.predicates_), reports_(asserts.reports_) {}

std::span<Expression const> Assertion::predicates() const {
  auto const* join = operands()[1].getIf<Join>();
  if (!join || join->operands().size() != reports().size()) {
    throw std::logic_error("an assertion node was rebuilt without its predicates");
  }
  return join->operands();
}

Vector<Assert> Assertion::asserts() const {
  auto predicate = predicates().begin();
  return brf::transformed(reports(),
                          [&](AssertReport const& report) { return Assert(*predicate++, report); });
}

}  // namespace kel::core
