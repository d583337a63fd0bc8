#include "model/text.h"

#include <gtest/gtest.h>

namespace tovu {
namespace {

TEST(Text, LiteralsBecomeCp932Once) {
  const std::string& a = Sj("平手");
  EXPECT_EQ(a, "\x95\xBD\x8E\xE8");
  // The same literal site gives the same object on every call.
  auto site = []() -> const std::string& { return Sj("投了"); };
  EXPECT_EQ(&site(), &site());
}

TEST(Text, RoundTripAndReplacement) {
  struct Case {
    const char* utf8;
    const char* cp932;
    bool lossy;
  } cases[] = {
      {"abc", "abc", false},
      {"▲７六歩", "\x81\xA3\x82\x56\x98\x5A\x95\xE0", false},
      {"\xE2\x91\xA0", "\x87\x40", false},         // ① is in CP932's NEC rows
      {"a\xF0\x9F\x98\x80z", "a\x81\xACz", true},  // an emoji CP932 lacks
      {"\xC3\xA9", "\x81\xAC", true},              // é
  };
  for (const auto& c : cases) {
    bool lossy = false;
    EXPECT_EQ(Utf8ToCp932(c.utf8, &lossy), c.cp932) << c.utf8;
    EXPECT_EQ(lossy, c.lossy) << c.utf8;
    if (!c.lossy) {
      EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8);
    }
  }
  // A user-defined character maps to the private use area and back.
  EXPECT_EQ(Utf8ToCp932(Cp932ToUtf8("\xF0\x40")), "\xF0\x40");
}

TEST(Text, LeadBytesAndCutting) {
  EXPECT_TRUE(IsLeadByte(0x81));
  EXPECT_TRUE(IsLeadByte(0x9F));
  EXPECT_TRUE(IsLeadByte(0xE0));
  EXPECT_TRUE(IsLeadByte(0xFC));
  EXPECT_FALSE(IsLeadByte(0xA0));  // half-width katakana are one byte
  EXPECT_FALSE(IsLeadByte(0x7F));
  EXPECT_FALSE(IsLeadByte(0xFD));
  const std::string s = Sj("先手a後手");  // 2+2+1+2+2 bytes
  EXPECT_EQ(CutToBytes(s, 3), Sj("先"));
  EXPECT_EQ(CutToBytes(s, 4), Sj("先手"));
  EXPECT_EQ(CutToBytes(s, 5), Sj("先手a"));
  EXPECT_EQ(CutToBytes(s, 6), Sj("先手a"));
  EXPECT_EQ(CutToBytes(s, 100), s);
  EXPECT_EQ(CutToBytes("", 5), "");
  EXPECT_EQ(CutToBytes("ab\x81", 3), "ab\x81");  // a stray lead byte at the end
}

TEST(Text, FileTextDetection) {
  EXPECT_EQ(FileTextToCp932("\xEF\xBB\xBF"
                            "abc"),
            "abc");
  EXPECT_EQ(FileTextToCp932("\xE5\x85\x88"), Sj("先"));  // UTF-8 without BOM
  EXPECT_EQ(FileTextToCp932("\x90\xE6"), "\x90\xE6");    // CP932 stays
  EXPECT_EQ(FileTextToCp932("plain"), "plain");
  EXPECT_FALSE(IsValidUtf8("\xC0\x80"));      // overlong
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));  // surrogate
  EXPECT_TRUE(IsValidUtf8("\xF0\x9F\x98\x80"));
}

}  // namespace
}  // namespace tovu
