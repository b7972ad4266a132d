/*
 * Checks the readers and writers of the game's data: CSV, numbers, XML, JSON and the files that
 * hold them. Most tests feed a short text and compare either the parsed values or a part of the
 * error message, since a fault must name the place, element or file it concerns. The tests on
 * files run with an engine, whose store folder and log they use; the others call the parsers
 * directly.
 */
#include "engine/animation/Rig.h"
#include "engine/data/Csv.h"
#include "engine/data/Json.h"
#include "engine/data/Numbers.h"
#include "engine/data/Resources.h"
#include "engine/data/Xml.h"
#include "engine/graphics/Picture.h"
#include "support/EngineTest.h"
#include "support/WriteProtection.h"

#include <gmock/gmock.h>

namespace lf {
namespace {

using testing::HasSubstr;

// Matches a callable rather than a value, which is why the tests wrap each failing call in a
// lambda. An exception of a type not derived from std::runtime_error does not match.
auto FailsWith(const std::string& text)
{
    return testing::ThrowsMessage<std::runtime_error>(HasSubstr(text));
}

TEST(CsvTest, QuotesSpacesEmptyFieldsAndLineEnds)
{
    const std::vector<CsvRow> expected = {{"A", "one, \"two\""}, {"B", "", " spaced "}, {"C", "x\ny"}, {"D"}};
    // The text ends its rows in turn with a carriage return and line feed, a plain line feed, and
    // nothing at all. The empty line gives no row, while a line feed within quotes stays part of
    // its field.
    EXPECT_EQ(ParseCsv("A,\"one, \"\"two\"\"\"\r\nB,, spaced \n\nC,\"x\ny\"\nD"), expected);
}

// Elements or arrays `depth` deep, the outermost counting as 1.
std::string Nested(int depth, std::string_view open, std::string_view close)
{
    std::string text;
    for (int level = 0; level < depth; ++level)
        text += open;
    for (int level = 0; level < depth; ++level)
        text += close;
    return text;
}

TEST(NumbersTest, OnlyAWholeNumberInRangeParses)
{
    EXPECT_EQ(ParseNumber<int>(" +12\n"), 12);
    EXPECT_EQ(ParseNumber<float>("-1.5E1"), -15);
    // The last one is one more than the largest 32-bit int. "1.5" is refused rather than cut to 1.
    for (const char* bad : {"", " ", "12x", "1.5", "+-1", "2147483648"})
        EXPECT_FALSE(ParseNumber<int>(bad)) << bad;
}

TEST(NumbersTest, NoDataFileMeansAnInfinityOrNaN)
{
    for (const char* bad : {"inf", "-inf", "+INF", "infinity", "nan", "-NaN", "nan(1)"}) {
        EXPECT_FALSE(ParseNumber<float>(bad)) << bad;
        EXPECT_FALSE(ParseNumber<double>(bad)) << bad;
    }
    // The largest float is about 3.4028e38, so the first value has to fail instead of becoming
    // infinity and the second still fits.
    EXPECT_FALSE(ParseNumber<float>("1e39"));
    EXPECT_EQ(ParseNumber<float>("3.4e38"), 3.4e38f);

    // A failed read must leave the variable as it was.
    float size = 1;
    EXPECT_THAT([&] { XmlElement::Parse("<A><Size> nan </Size></A>", "A").Read("Size", size); },
                FailsWith("<Size>"));
    EXPECT_EQ(size, 1);
    // Within quotes the word is a valid JSON string, so parsing succeeds and the fault shows when
    // a number is asked for. The bare 1e400 is too large even for a double and fails while
    // parsing.
    const JsonValue event = JsonValue::Parse(R"({"x": "inf"})");
    EXPECT_THAT([&] { event["x"].AsFloat(); }, FailsWith("\"inf\""));
    EXPECT_THAT([] { JsonValue::Parse(R"({"y": 1e400})"); }, FailsWith("number overflow"));
}

TEST(XmlTest, WhatIsWrittenReadsBack)
{
    XmlElement root{.name = "Stage"};
    XmlElement& written = root.Add("Waves").Add("Wave");
    written.attributes.emplace_back("Index", "0");
    // The angle brackets and the ampersand have to be escaped in the document, and the Korean
    // letter must survive as UTF-8.
    written.Write("Name", "<등> & co");
    written.Write("Size", 0.1f);
    written.Write("Stops", true);

    const XmlElement parsed = XmlElement::Parse(root.ToDocument(), "Stage");
    const std::vector<const XmlElement*> waves = parsed.Items("Waves", "Wave");
    ASSERT_EQ(waves.size(), 1u);
    std::string name;
    float size = 0;
    bool stops = false;
    // An element that is absent leaves the variable alone, so the 7 stands for a default value.
    int missing = 7;
    waves[0]->Read("Name", name);
    waves[0]->Read("Size", size);
    waves[0]->Read("Stops", stops);
    waves[0]->Read("Count", missing);
    EXPECT_EQ(std::tie(name, size, stops, missing), std::tuple("<등> & co", 0.1f, true, 7));
    EXPECT_THAT(waves[0]->Attribute("Index"), testing::Pointee(std::string("0")));
}

TEST(XmlTest, FaultsSayWhere)
{
    int count = 0;
    EXPECT_THAT([] { XmlElement::Parse("<A>\n<B></A>", "A"); }, FailsWith("line 2"));
    // The second argument names the root element that the caller expects.
    EXPECT_THAT([] { XmlElement::Parse("<B/>", "A"); }, FailsWith("not <B>"));
    EXPECT_THAT([&] { XmlElement::Parse("<A><Count>3x</Count></A>", "A").Read("Count", count); },
                FailsWith("<Count>"));
}

// Enough to overflow the stack of a reader that recursed through them.
constexpr int kVeryDeep = 100'000;

TEST(XmlTest, ADocumentNestedTooDeepIsRefusedAndSaysWhere)
{
    const int most = XmlElement::kMaxDepth;
    EXPECT_NO_THROW(XmlElement::Parse("<A>" + Nested(most - 1, "<B>", "</B>") + "</A>", "A"));
    EXPECT_THAT([&] { XmlElement::Parse("<A>\n" + Nested(most, "<B>", "</B>") + "</A>", "A"); },
                FailsWith("more than 100 deep in line 2"));
    EXPECT_THAT([] { XmlElement::Parse("<A>" + Nested(kVeryDeep, "<B>", "</B>") + "</A>", "A"); },
                FailsWith("more than 100 deep"));
}

TEST(JsonTest, KeepsTheDocumentsOrderAndReadsQuotedNumbers)
{
    const JsonValue root = JsonValue::Parse(R"({"z": {"time": 3, "x": "1.5", "type": "doll"}, "a": []})");
    ASSERT_TRUE(root.IsContainer());
    // "z" comes first although "a" would sort before it.
    const JsonValue& first = root.Items().at(0);
    EXPECT_EQ(first["time"].AsInt(), 3);
    EXPECT_EQ(first["x"].AsFloat(), 1.5f);
    // Text() gives the value as JSON, so a string keeps its quotes.
    EXPECT_EQ(first["type"].Text(), "\"doll\"");
    EXPECT_THAT([&] { first["y"]; }, FailsWith("\"y\""));
    EXPECT_THAT([] { JsonValue::Parse("[1,"); }, FailsWith("parse error"));
}

TEST(JsonTest, ATextNestedTooDeepIsRefused)
{
    const int most = JsonValue::kMaxDepth;
    EXPECT_NO_THROW(JsonValue::Parse(Nested(most, "[", "]")));
    // The outer array and the object are two levels, and 98 more make 100. The number in front is
    // no container and adds none.
    EXPECT_NO_THROW(JsonValue::Parse("[1, {\"a\": " + Nested(most - 2, "[", "]") + "}]"));
    EXPECT_THAT([&] { JsonValue::Parse("[1, {\"a\": " + Nested(most - 1, "[", "]") + "}]"); },
                FailsWith("more than 100 deep"));
    // Each repetition opens an object and an array, so this text is twice as deep as the count
    // says.
    EXPECT_THAT([] { JsonValue::Parse(Nested(kVeryDeep, "{\"a\": [", "]}")); },
                FailsWith("more than 100 deep"));
}

using ResourcesTest = EngineTest;

TEST_F(ResourcesTest, AMissingTextIsNamedAndADataFileReadsBack)
{
    EXPECT_THAT([] { LoadText("Nothing"); }, FailsWith("resources/Nothing"));
    EXPECT_THAT([] { ReadDataFile("Drafts/Nothing.xml"); }, FailsWith("Drafts/Nothing.xml"));
    // The three leading bytes are the UTF-8 byte order mark, which must not reach the reader of
    // the text.
    WriteDataFile("Drafts/Nothing.xml", "\xEF\xBB\xBF<A/>");
    EXPECT_EQ(ReadDataFile("Drafts/Nothing.xml"), "<A/>");
}

TEST_F(ResourcesTest, ADataFileSavedWhereItsFolderCannotBeSyncedSaysSo)
{
    // Creates the folder and the file first, so that the write below replaces something.
    WriteDataFile("Nothing.xml", "<A/>");
    {
        // Mode 0333 allows files to be made and renamed in the folder but not the folder to be
        // opened for reading, as syncing it requires. The save itself therefore succeeds and only
        // the sync fails, which is logged once.
        const WriteProtection unlisted(engine.storeFolder.PathOf("data"), 0333);
        WriteDataFile("Nothing.xml", "<B/>");
    }
    EXPECT_EQ(ReadDataFile("Nothing.xml"), "<B/>");
    EXPECT_EQ(TimesLogged("Nothing.xml, but its folder cannot be synced (Permission denied)"), 1);
}

TEST_F(ResourcesTest, AMissingPictureOrRigNamesItsFile)
{
    // A missing file gives a null pointer and a logged error, not an exception as with the texts
    // above.
    EXPECT_EQ(FindPicture("nowhere/thing"), nullptr);
    EXPECT_TRUE(TakeError("art/nowhere/thing.svg"));
    EXPECT_EQ(FindRig("nowhere/puppet"), nullptr);
    EXPECT_TRUE(TakeError("art/nowhere/puppet.rig.json"));
}

} // namespace
} // namespace lf
