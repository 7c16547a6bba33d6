/*
 * Checks how a hole value is read from a line, printed, ordered, hashed and fed to a fingerprint.
 * hole() makes a value from parsed source; fingerprint() gathers the bytes that incorporate_data
 * passes to its sink, so that the tests can compare them exactly.
 */
#include "assert/hole_value.hpp"

#include "platform/frontend/parse.hpp"
#include "support/translation.hpp"

namespace test {
namespace {

using namespace std::string_literals;
using HoleValues = Translation;

HoleValue hole(std::string const& text) { return to_hole_value(Compiler().read(text)); }

std::string fingerprint(HoleValue const& value) {
  std::string bytes;
  brf::Sink sink = [&](char const* data, std::size_t size) { bytes.append(data, size); };
  brf::incorporate_data(sink, value);
  return bytes;
}

TEST_F(HoleValues, AreReadFromALineAndPrintedAsSource) {
  expect_cases({{"a.b.c", "1 a.b.c"},
                {"-5", "3 -5"},
                {"-(-5.0)", "3 5.0"},
                {"+(-5)", "3 -5"},
                {"-{5, 'm'}", "4 {-5, 'm'}"},
                {"{-5, 'm'}", "4 {-5, 'm'}"},
                {"'it''s'", "5 'it''s'"},
                {"7\n8", "3 7"},
                {"x(1)", "0 <empty>"},
                {"-x", "0 <empty>"},
                {"~1", "0 <empty>"},
                {"-'text'", "0 <empty>"},
                {"{{5, 'm'}, 'm'}", "0 <empty>"},
                {"<empty>", "0 <empty>"},
                {"1 +", "0 <empty>"},
                {"", "0 <empty>"}},
               [](std::string const& line) {
                 // Starts from a value that is not empty, so that a row with <empty> shows that a
                 // failed read clears it.
                 HoleValue value = hole("99");
                 std::istringstream(line) >> value;
                 return std::to_string(value.which()) + " " + printed(value);
               });
}

TEST_F(HoleValues, ALongLineIsCutAndFailsTheStream) {
  // Of these 1025 characters 1023 are kept: the 1022 blanks and the 1.
  std::istringstream stream(std::string(1022, ' ') + "123");
  HoleValue value;
  stream >> value;
  EXPECT_EQ(printed(value), "1");
  EXPECT_TRUE(stream.fail());
}

TEST_F(HoleValues, AreOrderedByKindThenTextThenSign) {
  // The sign decides only between equal texts: -2 follows 1.0 because 2 follows 1.0, while -1
  // precedes 1.
  std::vector<std::string> const ascending{"1 + 1", "x",  "y",         "a.b",      "a.b(1)",   "-1",  "1",
                                           "1.0",   "-2", "{-1, 's'}", "{1, 'm'}", "{1, 's'}", "'a'", "'ab'"};
  for (std::size_t i = 0; i < ascending.size(); ++i) {
    SCOPED_TRACE(ascending[i]);
    HoleValue const value = hole(ascending[i]), moved = hole("  " + ascending[i]);
    EXPECT_TRUE(value == moved);
    EXPECT_EQ(brf::hash_value(value), brf::hash_value(moved));
    if (i > 0) {
      EXPECT_EQ(brf::compare(hole(ascending[i - 1]), value), brf::Ordering::Less);
    }
  }
}

TEST_F(HoleValues, TheFingerprintIsTheKindThenTheContent) {
  std::string const zeros(7, '\0');
  EXPECT_EQ(fingerprint({}), zeros + '\0');
  EXPECT_EQ(fingerprint(IdPath("a.bc")), zeros + "\1abc");
  // The kind takes eight bytes, and the sign four after the digits, high byte first. The literal
  // is split since \32 would be one octal character, and the suffix s keeps the zero bytes.
  EXPECT_EQ(fingerprint(hole("2.5")), zeros +
                                          "\3"
                                          "2.5\0\0\0\1"s);
  EXPECT_EQ(fingerprint(hole("{-2, 'km'}")), zeros +
                                                 "\4"
                                                 "2\xff\xff\xff\xffkm");
  EXPECT_EQ(fingerprint(hole("'hi'")), zeros + "\5\0h\0i"s);
}

}  // namespace
}  // namespace test
