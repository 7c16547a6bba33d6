/*
 * Runs an action and turns what it raises into a line of text. The functions raised, said and
 * raised_key differ in what they pass to run, which catches the failure and has it shown that way.
 * raised_like sets a flag for the length of its call, and raised reads it when a failure arrives.
 * The flag belongs to the thread, so an action that starts another thread does not pass it on.
 */
#include "support/raised.hpp"

#include <algorithm>
#include <cctype>

#include <boost/core/demangle.hpp>

#include "platform/brf/exception.hpp"
#include "platform/brf/text.hpp"

namespace test {
namespace {

std::string key_of(brf::Exception const& failure) {
  std::string const id = failure.id().string();
  // "test:Affine" gives "Affine". Without a colon rfind gives npos, and npos + 1 is 0, so the
  // whole id is kept.
  return id.substr(id.rfind(':') + 1);
}

/// Whether `raised` shows the sentence of a message, in the scope of `raised_like`.
thread_local bool sentences = false;

/// With `sentence`, the outermost failure shows its text even if it is a message; its causes do not.
std::string describe(brf::Exception const& failure, bool sentence) {
  std::string text = key_of(failure);
  auto const* message = dynamic_cast<brf::MessageException const*>(&failure);
  if (message && !sentence) {
    auto const hole_text = [](auto const& hole) { return qx::i18n::to_string(hole.stringValue()); };
    if (auto const& holes = message->internal().holes(); !holes.empty()) {
      text += "(" + brf::join(holes, ", ", hole_text) + ")";
    }
  } else if (message || dynamic_cast<brf::PreFormattedMessageException const*>(&failure)) {
    text += std::string(" \"") + failure.what() + "\"";
  }
  for (auto const& frame : failure.stack()) {
    text += " @" + std::to_string(frame.line) + ":" + std::to_string(frame.column);
  }
  if (auto const* attributed = dynamic_cast<brf::AttributedException const*>(&failure)) {
    for (std::size_t i = 0; i < attributed->numObjects(); ++i) {
      text += " in " + qx::i18n::to_string(attributed->object(i));
    }
    for (std::size_t i = 0; i < attributed->numCauses(); ++i) {
      text += " <- " + describe(attributed->cause(i), false);
    }
  }
  return text;
}

std::string run(std::function<void()> const& action, std::string (*show)(brf::Exception const&)) {
  try {
    action();
  } catch (brf::Exception const& failure) {
    return show(failure);
  } catch (std::exception const& failure) {
    return boost::core::demangle(typeid(failure).name()) + ": " + failure.what();
  }
  return "nothing";
}

}  // namespace

std::string raised(std::function<void()> const& action) {
  return run(action, [](brf::Exception const& failure) { return describe(failure, sentences); });
}

std::string said(std::function<void()> const& action) {
  return run(action, [](brf::Exception const& failure) { return describe(failure, true); });
}

std::string raised_like(std::string_view expected, std::function<void()> const& action) {
  auto const key_end = std::ranges::find_if_not(expected, [](char c) { return std::isalnum(c) != 0; });
  // In `Key "text"` the key ends at the space and a quote follows; in `Key(1)` it ends at the
  // parenthesis, so this is false.
  bool const quoted = std::string_view(key_end, expected.end()).starts_with(" \"");
  // Puts the flag back on each way out, an exception included.
  struct Restore {
    bool before;
    ~Restore() { sentences = before; }
  } const restore{sentences};
  // An outer call that asked for sentences keeps them for the calls within it, even where their
  // own text has no quotes.
  sentences = restore.before || (key_end != expected.begin() && quoted);
  return raised(action);
}

std::string raised_key(std::function<void()> const& action) { return run(action, key_of); }

}  // namespace test
