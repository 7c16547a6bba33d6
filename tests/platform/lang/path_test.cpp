/*
 * Checks how paths are written, encoded as identifiers, read from text and turned into bytes.
 * Indexes are held from 0 and shown from 1, so the written and the encoded form are both one
 * higher than the stored number, while the bytes keep the stored one. Reading accepts plain
 * identifiers between dots, so the text of an indexed path cannot be read back.
 */
#include "platform/lang/path.hpp"

#include <gtest/gtest.h>

#include "support/raised.hpp"

namespace lang::core {
namespace {

PathElementName name(char const* text) { return PathElementName(brf::HcId(text)); }

TEST(Path, ShowsAndEncodesIndexesCountedFromOne) {
  // Index 1 in a size of 1x3 is the second element, hence b(2).
  ContainerPath const prefix{ContainerPathElement(name("a")), ContainerPathElement(name("b"), {1, {1, 3}})};
  ValuePath const path = prefix + ValuePath("c.d");
  EXPECT_EQ(path.string(), "a.b(2).c.d");
  EXPECT_EQ((prefix + prefix).string(), "a.b(2).a.b(2)");
  EXPECT_EQ(make_encoded_id_path(path, false).string(), "a.b_2.c.d");
  // With true, an element without an index also gets a suffix, so a becomes a_1.
  EXPECT_EQ(make_encoded_id_path(prefix, true).string(), "a_1.b_2");

  ValuePath const element({}, ValueTail(name("x"), 0));
  EXPECT_EQ(element.string(), "x(1)");
  EXPECT_EQ(make_encoded_id_path(element, false).string(), "x_1");
}

TEST(Path, IsReadFromIdentifiersOnly) {
  EXPECT_EQ(ValuePath("x"), ValuePath(brf::HcId("x")));
  EXPECT_EQ(test::raised([] { ValuePath(""); }), "IdPathTooShort(1, 0)");
  EXPECT_EQ(test::raised([] { ValuePath("a(1).b"); }), "InvalidIdentifier(a(1))");
}

TEST(Path, FingerprintHoldsNameIndexAndSize) {
  std::string bytes;
  // Appends, so the result does not depend on how the data is split into calls.
  brf::Sink sink = [&](char const* data, std::size_t size) { bytes.append(data, size); };
  incorporate_data(sink, ContainerPath{ContainerPathElement(name("ab"), {3, {2, 4}})});

  // The length is given because the literal begins with a zero byte, where the string would
  // otherwise end. Names are written as two bytes per character, high byte first.
  std::string expected("\0a\0b", 4);
  // Each number takes eight bytes, high byte first: the index 3, the count of 5 dimensions, then
  // 2x4 filled up with ones.
  for (char const word : {3, 5, 2, 4, 1, 1, 1}) expected += std::string(7, '\0') + word;
  EXPECT_EQ(bytes, expected);
}

}  // namespace
}  // namespace lang::core
