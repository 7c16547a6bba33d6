// The expressions that name something, from a name as written to the instance paths it resolved to.
#pragma once

#include "platform/brf/shared_optional.hpp"
#include "platform/data2/value.hpp"
#include "platform/frontend/subscripts.hpp"
#include "platform/frontend/unique_path.hpp"

namespace korvane::compiler::core {

/// One level of a written path: "b(i + 1)" in "a.b(i + 1).c".
class IdParenSubs {
 public:
  explicit IdParenSubs(Ident const& id, brf::SharedOptional<ParenSubs> subs = {})
      : id_(id), subs_(std::move(subs)) {}

  Ident const& id() const { return id_; }
  brf::SharedOptional<ParenSubs> const& subs() const { return subs_; }

  static auto fields(auto& self) { return std::tie(self.id_, self.subs_); }

 private:
  Ident id_;
  brf::SharedOptional<ParenSubs> subs_;
};

using IdParenSubsPath = lang::core::tmpl::Expressions<IdParenSubs>;

/// A name as written, which may turn out to be a value or a call: "x", "a.b(2).c", "f(x, name = 2)".
class Variable : public Located {
 public:
  Variable(Ident const& id, IdParenSubsPath leadingPath, brf::SharedOptional<Arguments> tail,
           brf::Range const& range)
      : Located(range), id_(id), leadingPath_(std::move(leadingPath)), tail_(std::move(tail)) {}
  explicit Variable(Ident const& id) : Variable(id, {}, {}, id.range()) {}

  /// The last name of the path.
  Ident const& id() const { return id_; }
  IdParenSubsPath const& leadingPath() const { return leadingPath_; }
  brf::SharedOptional<Arguments> const& tail() const { return tail_; }

  static auto fields(auto& self) { return std::tie(self.leadingPath_, self.id_, self.tail_); }

 private:
  Ident id_;
  IdParenSubsPath leadingPath_;
  brf::SharedOptional<Arguments> tail_;
};

/// One level of a path whose subscripts are known. They count from 1.
class IdValueIndices {
 public:
  using Indices = lang::core::tmpl::Expressions<data2::core::Value>;

  explicit IdValueIndices(Ident const& id, boost::optional<Indices> indices = boost::none)
      : id_(id), indices_(std::move(indices)) {}

  Ident const& id() const { return id_; }
  boost::optional<Indices> const& indices() const { return indices_; }

  static auto fields(auto& self) { return std::tie(self.id_, self.indices_); }

 private:
  Ident id_;
  boost::optional<Indices> indices_;
};

using IdValueIndicesPath = lang::core::tmpl::Expressions<IdValueIndices>;

/// ".name" after a value: one of its attributes.
struct AttributeTail {
  Ident name;

  static auto fields(auto& self) { return std::tie(self.name); }
};

class ValueRefTail : public brf::TaggedUnion<ParenSubs, AttributeTail> {
 public:
  using TaggedUnion::TaggedUnion;
};

/// A reference to values of the model, ready to be looked up.
class ValueRef : public Located {
 public:
  ValueRef(Ident const& id, IdValueIndicesPath leadingPath, brf::SharedOptional<ValueRefTail> tail,
           brf::SharedOptional<Variable> originalVariable, brf::Range const& range)
      : Located(range),
        id_(id),
        leadingPath_(std::move(leadingPath)),
        tail_(std::move(tail)),
        originalVariable_(std::move(originalVariable)) {}

  Ident const& id() const { return id_; }
  IdValueIndicesPath const& leadingPath() const { return leadingPath_; }
  brf::SharedOptional<ValueRefTail> const& tail() const { return tail_; }

  /// What the model wrote. Like the range, it is no part of the value.
  brf::SharedOptional<Variable> const& originalVariable() const { return originalVariable_; }

  static auto fields(auto& self) { return std::tie(self.id_, self.leadingPath_, self.tail_); }

 private:
  Ident id_;
  IdValueIndicesPath leadingPath_;
  brf::SharedOptional<ValueRefTail> tail_;
  brf::SharedOptional<Variable> originalVariable_;
};

/// A reference to a component or another container, which has no value.
class ObjectRef : public Located {
 public:
  ObjectRef(lang::core::tmpl::Expressions1<IdValueIndices> path, brf::Range const& range)
      : Located(range), path_(std::move(path)) {}

  IdValueIndicesPath const& path() const { return path_; }

  static auto fields(auto& self) { return std::tie(self.path_); }

 private:
  IdValueIndicesPath path_;
};

/// A resolved reference: the values it stands for, by their paths from the top of the model.
class FullPathVariable : public Located {
 public:
  FullPathVariable(UniquePaths paths, brf::SharedOptional<ParenSubs> subs,
                   brf::SharedOptional<Variable> originalVariable, brf::Range const& range)
      : Located(range),
        paths_(std::move(paths)),
        subs_(std::move(subs)),
        originalVariable_(std::move(originalVariable)) {}

  UniquePaths const& paths() const { return paths_; }
  brf::SharedOptional<ParenSubs> const& subs() const { return subs_; }

  /// What the model wrote. Like the range, it is no part of the value.
  brf::SharedOptional<Variable> const& originalVariable() const { return originalVariable_; }

  static auto fields(auto& self) { return std::tie(self.paths_, self.subs_); }

 private:
  UniquePaths paths_;
  brf::SharedOptional<ParenSubs> subs_;
  brf::SharedOptional<Variable> originalVariable_;
};

/// A value by its path from a component whose own place in the model is not yet known.
class RelativePathVariable : public Located {
 public:
  RelativePathVariable(UniquePath path, brf::SharedOptional<ParenSubs> subs, brf::Range const& range)
      : Located(range), path_(std::move(path)), subs_(std::move(subs)) {}

  UniquePath const& path() const { return path_; }
  brf::SharedOptional<ParenSubs> const& subs() const { return subs_; }

  static auto fields(auto& self) { return std::tie(self.path_, self.subs_); }

 private:
  UniquePath path_;
  brf::SharedOptional<ParenSubs> subs_;
};

/// Each identifier gets the range of the whole.
Variable make_variable(brf::BasicHcIdPath<1> const& path, brf::SharedOptional<Arguments> tail,
                       brf::Range const& range);
Variable hcidpath_to_variable(brf::BasicHcIdPath<1> const& path, brf::Range const& range);

using PathTailPair = std::pair<brf::BasicHcIdPath<1>, brf::SharedOptional<Arguments>>;

/// None when the leading path has subscripts.
boost::optional<PathTailPair> to_pathtailpair(Variable const& variable);

/// None unless every subscript is a number literal or a concrete value.
boost::optional<IdValueIndicesPath> to_idvalueindicespath(IdParenSubsPath const& path);

/// The reference whose `originalVariable` is `variable`. None for named arguments, and for a leading path
/// that `to_idvalueindicespath` refuses.
boost::optional<ValueRef> to_valueref(Variable const& variable);

}  // namespace korvane::compiler::core
