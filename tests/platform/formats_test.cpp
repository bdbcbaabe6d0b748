/*
 * Checks the NRBF string format and the XML reader on texts held in memory. The NRBF tests put the
 * expected bytes together by hand, from header, record start, length, text and end byte, so that
 * writer and reader are not merely checked against each other. The XML tests look at what a small
 * document yields and at documents that must fail.
 */
#include <gtest/gtest.h>

#include "platform/nrbf.h"
#include "platform/xml.h"

namespace dwellmix {
namespace {

using namespace std::string_literals;

// The s suffix keeps the zero bytes; without it the string would end at the first one and be
// empty.
const std::string kHeader = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0"s;
const std::string kStringRecord = "\6\1\0\0\0"s;

TEST(NrbfTest, WritesTheThreeRecordsAndReadsThemBack) {
    // Lengths are written seven bits a byte, lowest first, with the high bit set while more
    // follow: 128 becomes 0x80 0x01, and 16384, which is 2 to the 14th, needs a third byte.
    const std::pair<std::size_t, std::string> lengths[] = {
        {0, "\0"s}, {127, "\x7F"}, {128, "\x80\1"}, {16384, "\x80\x80\1"}};
    for (const auto& [length, prefix] : lengths) {
        const std::string text(length, '\0');
        const std::string bytes = kHeader + kStringRecord + prefix + text + '\x0B';
        EXPECT_EQ(WriteNrbfString(text), bytes);
        EXPECT_EQ(ReadNrbfString(bytes + "the tail of a longer file").ValueOr("failed"), text);
    }
}

TEST(NrbfTest, TrustsNoLengthAndNoOtherRecord) {
    const std::string whole = WriteNrbfString("hello");
    for (std::size_t size = 0; size < whole.size(); ++size) EXPECT_FALSE(ReadNrbfString(whole.substr(0, size))) << size;
    EXPECT_FALSE(ReadNrbfString(kHeader + "\5\1\0\0\0\1a\x0B"s));
    // The length says one byte, so 'b' stands where the end byte should.
    EXPECT_FALSE(ReadNrbfString(kHeader + kStringRecord + "\1ab\x0B"));
    EXPECT_FALSE(ReadNrbfString(kHeader + kStringRecord + "\xFF\xFF\xFF\xFF\x7F\x0B"));
    EXPECT_FALSE(ReadNrbfString(kHeader + kStringRecord + "\x80\x80\x80\x80\x80\0\x0B"s));
}

TEST(XmlTest, KeepsInnerTextAsTheFileHasIt) {
    const auto document = ParseXml("<?xml version='1.0'?><r><!-- no --><item key='k'>a &lt; <b>b</b>!\r\n</item></r>");
    ASSERT_TRUE(document) << document.Error();
    EXPECT_TRUE(document->hasDeclaration);
    ASSERT_EQ(document->root.children.size(), 1U);
    const XmlElement& item = document->root.children[0];
    // The text of the nested element is joined in, the entity is decoded and the line ending stays
    // \r\n.
    EXPECT_EQ(item.innerText, "a < b!\r\n");
    EXPECT_EQ(*item.Attribute("key"), "k");
    EXPECT_EQ(item.Attribute("other"), nullptr);
}

TEST(XmlTest, RefusesBrokenAndBottomlessDocuments) {
    std::string opening, closing;
    // At this depth a reader that calls itself for each level without a limit could run out of
    // stack.
    for (int level = 0; level < 100'000; ++level) {
        opening += "<a>";
        closing += "</a>";
    }
    for (const std::string& text : {""s, "<a><b></a>"s, opening + closing}) EXPECT_FALSE(ParseXml(text));
}

}  // namespace
}  // namespace dwellmix
