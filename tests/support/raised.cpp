#include "support/raised.hpp"

#include <boost/core/demangle.hpp>

#include "platform/brf/exception.hpp"
#include "platform/brf/text.hpp"

namespace test {
namespace {

std::string key_of(brf::Exception const& failure) {
  std::string const id = failure.id().string();
  return id.substr(id.rfind(':') + 1);
}

std::string describe(brf::Exception const& failure) {
  std::string text = key_of(failure);
  if (auto const* message = dynamic_cast<brf::MessageException const*>(&failure)) {
    auto const hole_text = [](auto const& hole) { return qx::i18n::to_string(hole.stringValue()); };
    if (auto const& holes = message->internal().holes(); !holes.empty()) {
      text += "(" + brf::join(holes, ", ", hole_text) + ")";
    }
  } else if (dynamic_cast<brf::PreFormattedMessageException const*>(&failure)) {
    text += std::string(" \"") + failure.what() + "\"";
  }
  for (auto const& frame : failure.stack()) {
    text += " @" + std::to_string(frame.line) + ":" + std::to_string(frame.column);
  }
  if (auto const* attributed = dynamic_cast<brf::AttributedException const*>(&failure)) {
    for (std::size_t i = 0; i < attributed->numObjects(); ++i) {
      text += " in " + qx::i18n::to_string(attributed->object(i));
    }
    for (std::size_t i = 0; i < attributed->numCauses(); ++i) text += " <- " + describe(attributed->cause(i));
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

std::string raised(std::function<void()> const& action) { return run(action, describe); }

std::string raised_key(std::function<void()> const& action) { return run(action, key_of); }

}  // namespace test
