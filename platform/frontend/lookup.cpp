/*
 * Finds items in a tree of component models in two ways. LocalLookup takes a reference as written,
 * descends level by level and records the path it takes, so one reference may give several
 * results. The function follow takes a finished path and replays it through the step overloads, to
 * one item or an error. A path found by the first can be given to the second, provided that it
 * starts from the same model.
 */
#include "platform/frontend/lookup.hpp"

#include <cmath>

#include <boost/container/small_vector.hpp>

#include "platform/brf/stack_headroom.hpp"
#include "platform/frontend/errors.hpp"
#include "platform/frontend/instance_path.hpp"
#include "platform/frontend/messages.hpp"

namespace korvane::compiler::core {
namespace {

using lang::core::ArraySize;
using Entry = SymbolTableItem<ModelItem>;

/// The position, from 0, that a subscript selects among `extent`.
boost::optional<std::size_t> position(data2::core::Value const& subscript, std::size_t extent) {
  // Logical arrays and arrays of more than one element become 0, which the range check below turns
  // into "no member".
  double const number = subscript.data().visit(
      [](lang::core::Array<bool> const&) { return 0.0; },
      [](auto const& array) {
        return array.size().isScalar() ? static_cast<double>(array.elements()[0]) : 0.0;
      });
  // The range is checked before the cast to an integer, and a NaN fails these comparisons too.
  // Subscripts with a unit and fractions such as 2.5 select nothing.
  bool const valid = subscript.unit().isOne() && number >= 1 && number <= static_cast<double>(extent) &&
                     number == std::floor(number);
  if (!valid) return boost::none;
  return static_cast<std::size_t>(number) - 1;
}

/// The member that the subscripts of `level` select.
std::size_t selected_member(IdValueIndices const& level, ArraySize const& size) {
  auto const& subscripts = *level.indices();
  // Members lie in column-major order, so the first subscript moves fastest. With extents 2 and 3,
  // the subscripts (2, 3) give 1 * 1 + 2 * 2 = 5, the last of the six members counted from 0.
  std::size_t member = 0;
  std::size_t stride = 1;
  for (std::size_t i = 0; i < subscripts.size(); ++i) {
    std::size_t const extent = size.extent(i, subscripts.size());
    auto const selected = position(subscripts[i], extent);
    if (!selected) {
      auto const text =
          brf::join(subscripts, u", ", [](auto const& x) { return data2::core::to_user_string(x); });
      throw make_msg_exe(
          frontend_msg::NoSuchMember::make(level.id().id().string(), lang::core::to_user_string(size), text),
          level.id().location());
    }
    member += *selected * stride;
    stride *= extent;
  }
  return member;
}

/// The numbers, from the first up to but without the second, of the members that `level` stands for.
std::pair<std::size_t, std::size_t> selected_members(IdValueIndices const& level, ArraySize const& size) {
  // No subscripts, or an empty list of them, stand for the whole array.
  if (!level.indices() || level.indices()->empty()) return {0, size.numElements()};
  std::size_t const member = selected_member(level, size);
  return {member, member + 1};
}

// Serves a single lookup: path_ holds the way to the current place and found_ collects the
// results, which are moved out at the end. That is why `in` can be called only on an rvalue.
class LocalLookup {
 public:
  explicit LocalLookup(ValueRef const& reference) : reference_(reference) {}

  LRScalars in(ComponentModel const& model) && {
    search(model, 0);
    return std::move(found_);
  }

 private:
  /// Follows the reference from level `depth` of its leading path on.
  void search(ComponentModel const& model, std::size_t depth) {
    // Each level of the leading path is one more recursion.
    brf::check_stack_headroom();
    auto const& levels = reference_.leadingPath();
    if (depth < levels.size()) {
      if (auto const* entry = findInherited(levels[depth].id().id(), model)) enter(*entry, depth);
    } else if (auto const* entry = findInherited(reference_.id().id(), model);
               entry && init_value(entry->item())) {
      path_.push_back(MemberPathElement{entry->name()});
      found_.push_back(LRScalar(LookupPath(UniquePath(InstancePath(path_.begin(), path_.end())))));
    }
  }

  /// Adds a level to the path for each base class it goes into.
  Entry const* findInherited(brf::HcId const& name, ComponentModel const& model) {
    // The first hit ends the climb, which is how an item hides those of the same name further up.
    // The levels added to the path stay there even when nothing is found; searchBelow removes them
    // when it returns to the level above.
    for (auto const* current = &model; current; current = current->baseModel()) {
      if (auto const* entry = current->symbolTable().find(name)) return entry;
      path_.push_back(BaseClassPathElement());
    }
    return nullptr;
  }

  void enter(Entry const& entry, std::size_t depth) {
    auto const& level = reference_.leadingPath()[depth];
    entry.item().visit(
        [&]<class Model>(Instance<Model> const& one) {
          selected_members(level, ArraySize());  // raises for subscripts that go beyond the one
          searchBelow(MemberPathElement{entry.name()}, as_model(one.instance()), depth);
        },
        [&]<class Model>(InstanceArray<Model> const& array) {
          // Members are visited by rising number, so the results keep the order of the array.
          for (auto [number, last] = selected_members(level, array.size()); number < last; ++number) {
            searchBelow(ArrayMemberPathElement{number, entry.name()}, as_model(array.members()[number]),
                        depth);
          }
        },
        [](auto const&) {});
  }

  void searchBelow(UniquePathElement const& element, ComponentModel const& model, std::size_t depth) {
    // The length is taken before the push, so the resize drops this element together with whatever
    // the search below it added. Without that, the next member of an array would start from the
    // path of the previous one.
    std::size_t const length = path_.size();
    path_.push_back(element);
    search(model, depth + 1);
    path_.resize(length);
  }

  ValueRef const& reference_;
  boost::container::small_vector<UniquePathElement, 8> path_;
  LRScalars found_;
};

/// Where one element of a path leads. Either may be null.
struct Step {
  Entry const* entry = nullptr;
  ComponentModel const* inside = nullptr;
};

// There is no entry for a base class, so a path that ends in one raises NoSuchItem.
Step step(ComponentModel const& model, BaseClassPathElement) { return {nullptr, model.baseModel()}; }

Step step(ComponentModel const& model, MemberPathElement const& member) {
  auto const* entry = model.symbolTable().find(member.name);
  if (!entry) return {};
  return entry->item().visit(
      [&]<class Model>(Instance<Model> const& one) {
        return Step{entry, &as_model(one.instance())};
      },
      [&](auto const&) {
        // An array named without a member number also ends up here: it can be the end of a path,
        // but nothing can be reached through it.
        return Step{entry, nullptr};
      });
}

Step step(ComponentModel const& model, ArrayMemberPathElement const& member) {
  auto const* entry = model.symbolTable().find(member.name);
  if (!entry) return {};
  return entry->item().visit(
      [&]<class Model>(InstanceArray<Model> const& array) {
        auto const& members = array.members();
        // The entry is that of the array, while the inside is that of the one member. A number
        // past the end leads nowhere.
        return member.number < members.size() ? Step{entry, &as_model(members[member.number])} : Step();
      },
      [](auto const&) { return Step(); });
}

/// The item at `path`. Calls `passComponent` with the element of each subcomponent on the way to it.
template <class PassComponent>
Entry const& follow(UniquePath const& path, ComponentModel const& model, PassComponent passComponent) {
  // The walk starts inside the model without an entry, so an empty path raises NoSuchItem.
  Step reached{nullptr, &model};
  for (std::size_t i = 0; i < path.size(); ++i) {
    // This looks at the entry reached by the previous element, so the last element is never passed
    // on. At i = 0 there is no entry yet, which keeps path[i - 1] in range.
    if (reached.entry && holds_components(reached.entry->item())) passComponent(path[i - 1]);
    auto const* const from = reached.inside;
    // Once there is nothing to go into, the remaining elements give empty steps, and the error
    // comes after the loop with the whole path in its text.
    reached = from ? path[i].visit([&](auto const& element) { return step(*from, element); }) : Step();
  }
  if (!reached.entry) throw brf::error<frontend_msg::NoSuchItem>(dotted_name(model.name(), path));
  return *reached.entry;
}

}  // namespace

LRScalars local_lookup(ValueRef const& reference, ComponentModel const& model, LookupAccess) {
  return LocalLookup(reference).in(model);
}

LRScalars local_lookup(ValueRef const& reference, Domain const& domain, LookupAccess access) {
  return local_lookup(reference, domain.asModel(), access);
}

SymbolTableItem<ModelItem> const& unique_lookup1(UniquePath const& path, ComponentModel const& model) {
  return follow(path, model, [](UniquePathElement const&) {});
}

SymbolTableItem<DomainItem> const& unique_lookup1(UniquePath const& path, Domain const& domain) {
  // The first lookup raises if the path is wrong. The domain's model is built entry by entry from
  // this same table, so the name it returns is found here again.
  return *domain.symbolTable().find(unique_lookup1(path, domain.asModel()).name());
}

std::u16string object_lookup1(UniquePath const& path, ComponentModel const& model) {
  InstancePath owner;
  // Only the collected components matter, but follow still raises for a wrong path. For
  // "pipes(2).d" in "plant" the owner is "plant.pipes(2)".
  follow(path, model, [&](UniquePathElement const& component) { owner.push_back(component); });
  return dotted_name(model.name(), owner);
}

}  // namespace korvane::compiler::core
