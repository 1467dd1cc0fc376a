// The font dialog's selection by the text typed.

#include "app/font_choice.h"
#include "platform/utf8.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(FontChoice, TheLastListedNameEqualIgnoringCase)
{
    const std::vector<std::u16string> names{u"DejaVu Sans", u"Arial", u"PT Sans", u"ARIAL", u"Шрифт Ё"};
    const std::pair<std::u16string_view, int> cases[] = {
        {u"DejaVu Sans", 0}, {u"dejavu sans", 0}, {u"arial", 3},  // the last of two
        {u"шрифт ё", 4},     {u"PT", -1},         {u"PT Sans ", -1}, {u"", -1},
    };
    for (const auto& [typed, index] : cases)
        EXPECT_EQ(fontEntryByName(names, typed), index) << toUtf8(typed);
}

} // namespace
} // namespace qm
