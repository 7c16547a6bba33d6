// Functions written in the language.
#pragma once

#include "platform/frontend/expr.hpp"
#include "platform/frontend/markup.hpp"

namespace korvane::compiler::core {

// One entry of a function's body, either a list of identifiers with their value or an assertion.
// Code that visits it has to handle both kinds.
class FunctionEqnItem : public brf::TaggedUnion<IdListValuePair, EqnAssertion> {
 public:
  using TaggedUnion::TaggedUnion;
};

/// Whether the host may compute an item of a function's body.
enum class HOSTCALCEvaluation : std::uint8_t { Allowed, Forbidden };

// An item and its evaluation mark travel together. Both are set at construction, and there are
// accessors but no setters.
class VFFunctionEqnItem {
 public:
  // Leaving out the mark allows the host to compute the item, so an item that it must not compute
  // has to be built with Forbidden explicitly.
  explicit VFFunctionEqnItem(FunctionEqnItem item,
                             HOSTCALCEvaluation evaluation = HOSTCALCEvaluation::Allowed)
      : item_(std::move(item)), evaluation_(evaluation) {}

  FunctionEqnItem const& item() const { return item_; }
  HOSTCALCEvaluation evaluation() const { return evaluation_; }

  // The mark is part of the value: the same item, once Allowed and once Forbidden, makes two
  // different values.
  static auto fields(auto& self) { return std::tie(self.item_, self.evaluation_); }

 private:
  FunctionEqnItem item_;
  HOSTCALCEvaluation evaluation_;
};

/// An input or an output is no more than its name.
using VFFunctionInput = Ident;
using VFFunctionOutput = Ident;

/// The help text of a function.
struct Description {
  std::u16string text;

  static auto fields(auto& self) { return std::tie(self.text); }
};

/// The packages whose names a function's body may leave out.
struct ImportContext {
  brf::SharedVector<brf::BasicHcIdPath<1>> imports;

  static auto fields(auto& self) { return std::tie(self.imports); }
};

/// The file that a function was read from.
using FileSource = brf::FileName;

// Gathers its parts in one constructor call and hands them out as const references. These point
// into the object, so they last no longer than it does.
class VFKVNFunction {
 public:
  using Outputs = lang::core::tmpl::Expressions1<VFFunctionOutput>;
  using Inputs = lang::core::tmpl::Expressions<VFFunctionInput>;
  using Items = lang::core::tmpl::Expressions1<VFFunctionEqnItem>;

  VFKVNFunction(Ident const& name, brf::BasicHcIdPath<0> path, Markup markup, Description description,
                Outputs outputs, Inputs inputs, Items items, ImportContext importContext,
                FileSource fileSource)
      : name_(name),
        path_(std::move(path)),
        markup_(std::move(markup)),
        description_(std::move(description)),
        outputs_(std::move(outputs)),
        inputs_(std::move(inputs)),
        items_(std::move(items)),
        importContext_(std::move(importContext)),
        fileSource_(fileSource) {}

  Ident const& name() const { return name_; }
  brf::BasicHcIdPath<0> const& path() const { return path_; }
  Markup const& markup() const { return markup_; }
  Description const& description() const { return description_; }
  Outputs const& outputs() const { return outputs_; }
  Inputs const& inputs() const { return inputs_; }
  Items const& items() const { return items_; }
  ImportContext const& importContext() const { return importContext_; }
  FileSource const& fileSource() const { return fileSource_; }

  // Ties the members in the order of their declaration. A member added to the class has to be
  // added here as well, or the value protocol passes over it. The file takes part, so equal
  // functions read from two files differ; the range inside the name does not, since Ident leaves
  // it out.
  static auto fields(auto& self) {
    return std::tie(self.name_, self.path_, self.markup_, self.description_, self.outputs_, self.inputs_,
                    self.items_, self.importContext_, self.fileSource_);
  }

 private:
  // The class has no range of its own, but this identifier carries one.
  Ident name_;
  brf::BasicHcIdPath<0> path_;
  Markup markup_;
  Description description_;
  Outputs outputs_;
  Inputs inputs_;
  Items items_;
  ImportContext importContext_;
  FileSource fileSource_;
};

}  // namespace korvane::compiler::core
