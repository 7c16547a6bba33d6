/*
 * Types a call by trying overloads in the order they were added. `match` passes over those whose
 * signature does not fit and returns the first outcome that is not a mismatch; a declined call
 * goes on to `failure`, with the mismatch that `match` gave, to become a message. The overloads,
 * their merged signatures and the failure function sit in one shared block that is replaced, not
 * edited, so copies of a function do not see each other's changes.
 */
#include "platform/data2/function.hpp"

#include "platform/brf/immortal.hpp"
#include "platform/data2/messages.hpp"

namespace data2::kel {
namespace {

/// `nameOf` gives the name of an element of `named`.
template <class Named, class NameOf = std::identity>
bool fits(Signature const& signature, std::size_t numPositional, Named const& named, NameOf nameOf = {}) {
  // With equal counts, finding the signature's names is enough, whatever their order, as long as
  // the signature repeats none: for 'order', 'step' a call that gives 'order' twice fails, as
  // 'step' is not found.
  if (signature.numPositional != numPositional || signature.names.size() != named.size()) return false;
  return std::ranges::all_of(signature.names, [&](brf::HcId const& name) {
    return std::ranges::find(named, name, nameOf) != named.end();
  });
}

/// "1 argument", "2 arguments and 'order', 'step'".
std::string describe(Signature const& signature) {
  auto text = std::to_string(signature.numPositional);
  text += signature.numPositional == 1 ? " argument" : " arguments";
  if (!signature.names.empty()) text += " and '" + brf::join(signature.names, "', '", &brf::HcId::view) + "'";
  return text;
}

Signature signature_of(Call const& call) {
  Signature signature{call.arguments.size()};
  for (auto const& named : call.namedArguments) signature.names.push_back(named.first);
  return signature;
}

/// "double and {double, 'm'} and order = int".
std::u16string argument_types(Call const& call) {
  auto texts = brf::transformed(call.arguments, [](auto const& x) { return core::to_user_string(x.type()); });
  for (auto const& [name, value] : call.namedArguments)
    texts.push_back(qx::i18n::to_ustring(name.view()) + u" = " + core::to_user_string(value.type()));
  return brf::join(texts, u" and ");
}

brf::MessageException explain(Mismatch mismatch, std::string const& name, std::u16string const& found) {
  switch (mismatch) {
    // These two have no message of their own and leave the switch for the general
    // NoMatchingOverload.
    case Mismatch::Signature:
    case Mismatch::Types: break;
    case Mismatch::Units: return brf::error<msg::IncommensurateUnits>(name, found);
    case Mismatch::Sizes: return brf::error<msg::IncompatibleSizes>(name, found);
    case Mismatch::AffineUnit: return brf::error<msg::AffineOperand>(name, found);
    case Mismatch::Dimension: return brf::error<msg::DimensionlessRequired>(name, found);
    case Mismatch::NotScalar: return brf::error<msg::ScalarRequired>(name, found);
    case Mismatch::NotSquare: return brf::error<msg::SquareMatrixRequired>(name, found);
    case Mismatch::NotConstant: return brf::error<msg::ConstantRequired>(name, found);
    case Mismatch::Exponent: return brf::error<msg::InvalidExponent>(name, found);
  }
  return brf::error<msg::NoMatchingOverload>(name, found);
}

}  // namespace

struct Function::Data {
  std::vector<FunctionOverload> overloads;
  std::vector<Signature> signatures;  // each once, with the required constants of all its overloads
  FailFcn fail;
};

// Even an empty function has a block, so the other methods read `data_` without a null test.
Function::Function() : data_(std::make_shared<Data const>()) {}

void Function::add(FunctionOverload overload) {
  Data data = *data_;
  Signature const& added = overload.signature;
  auto const known = std::ranges::find_if(data.signatures, [&](Signature const& signature) {
    return fits(signature, added.numPositional, added.names);
  });
  if (known == data.signatures.end()) {
    data.signatures.push_back(added);
  } else {
    // Two overloads of one signature that need arguments 0 and 1 as constants leave one entry that
    // needs both, so `requiredConstants` can stop at the first fit.
    known->requiredConstants.insert(added.requiredConstants.begin(), added.requiredConstants.end());
  }
  // The move comes last, because `added` refers into the overload.
  data.overloads.push_back(std::move(overload));
  data_ = std::make_shared<Data const>(std::move(data));
}

void Function::failFcn(FailFcn fail) {
  data_ = std::make_shared<Data const>(Data{data_->overloads, data_->signatures, std::move(fail)});
}

core::ArgSpecSet const& Function::requiredConstants(std::size_t numPositional,
                                                    std::span<brf::HcId const> names) const {
  for (Signature const& signature : data_->signatures) {
    if (fits(signature, numPositional, names)) return signature.requiredConstants;
  }
  // The result is a reference, so the empty set must outlive the call.
  static auto const& none = brf::immortal<core::ArgSpecSet>();
  return none;
}

Outcome Function::match(Call const& call) const {
  // Stays so if no overload fits, which `failure` takes to mean that the count or the names are
  // wrong.
  auto mismatch = Mismatch::Signature;
  for (FunctionOverload const& overload : data_->overloads) {
    if (!fits(overload.signature, call.arguments.size(), call.namedArguments,
              &NamedArguments::value_type::first)) {
      continue;
    }
    Outcome outcome = overload.translate(call);
    if (!outcome.is<Mismatch>()) return outcome;
    // A later fitting overload overwrites the reason of an earlier one: after Units and then Sizes
    // the call ends with Sizes.
    mismatch = outcome.get<Mismatch>();
  }
  return mismatch;
}

brf::MessageException Function::failure(std::string const& name, Call const& call, Mismatch mismatch) const {
  // Comes before the failure function, which is promised only calls that fit some signature.
  if (mismatch == Mismatch::Signature) {
    return brf::error<msg::WrongArguments>(name, brf::join(data_->signatures, " or ", describe),
                                           describe(signature_of(call)));
  }
  if (!data_->fail) return explain(mismatch, name, argument_types(call));
  return data_->fail(brf::transformed(call.arguments, to_type_or_value),
                     brf::transformed(call.namedArguments, [](auto const& named) {
                       return std::pair(named.first, to_type_or_value(named.second));
                     }));
}

}  // namespace data2::kel
