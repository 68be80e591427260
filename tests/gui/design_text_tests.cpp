// The form design format: sections, properties, quoted texts and lists.
#include <gtest/gtest.h>

#include "design_text.h"

namespace quindara::ui {
namespace {

TEST(DesignText, SectionsAndPropertiesInOrder) {
    std::vector<DesignObject> objects = ParseDesign(
        L"; comment\r\n[Form1 : Form]\r\nClientSize = 721, 430\r\n\r\n[Label1:Label]\r\n  Caption = \" a \"\r\n");
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].name, L"Form1");
    EXPECT_EQ(objects[0].kind, L"Form");
    ASSERT_EQ(objects[0].properties.size(), 1u);
    EXPECT_EQ(objects[0].properties[0].first, L"ClientSize");
    EXPECT_EQ(objects[0].properties[0].second, L"721, 430");
    EXPECT_EQ(objects[1].name, L"Label1");
    EXPECT_EQ(ParseString(objects[1].properties[0].second), L" a ") << "blanks inside quotes stay";
}

TEST(DesignText, ValuesOfEachShape) {
    EXPECT_EQ(ParseIntList(L"8, 16,137 , -26"), (std::vector<int>{8, 16, 137, -26}));
    EXPECT_EQ(ParseNameList(L"Left, Top, Right, Bottom"),
              (std::vector<std::wstring>{L"Left", L"Top", L"Right", L"Bottom"}));
    EXPECT_EQ(ParseStringList(L"\"a|b\" | \"c, d\" | \"\"\"\""),
              (std::vector<std::wstring>{L"a|b", L"c, d", L"\""}));
    EXPECT_TRUE(ParseBool(L"true"));
    EXPECT_FALSE(ParseBool(L"false"));
    EXPECT_EQ(ParseInt(L"0x000EC9FF"), 0x000EC9FF);
}

TEST(DesignText, MistakesAreReportedNotGuessed) {
    // text, why it is wrong
    const std::pair<const wchar_t*, const char*> designs[] = {
        {L"Caption = \"x\"", "a property before any section"},
        {L"[Form1 Form]", "a section without a colon"},
        {L"[Form1 : Form]\nnonsense", "a line that is no property"},
    };
    for (const auto& [text, why] : designs) EXPECT_THROW(ParseDesign(text), DesignError) << why;
    EXPECT_THROW(ParseBool(L"yes"), DesignError);
    EXPECT_THROW(ParseInt(L"12px"), DesignError);
    EXPECT_THROW(ParseString(L"unquoted"), DesignError);
}

}  // namespace
}  // namespace quindara::ui
