/*
 * Keeps the 16 user tone boxes as text: each starts from stored tenths through userToneText, is
 * edited under ToneRule, is clamped when left, and is written back as tenths only by ok.
 */
#include "editors/signalling/five_tone_user_tones.h"

#include "editors/signalling/five_tone_standards.h"
#include "editors/signalling/signalling_boxes.h"
#include "platform/number_text.h"

namespace qm {
namespace {

constexpr double LowestTone = 288.5;
constexpr double HighestTone = 3106.0;
constexpr std::u16string_view LowestText = u"288.5";
constexpr std::u16string_view HighestText = u"3106.0";

} // namespace

FiveToneUserTones::FiveToneUserTones(const std::array<std::int16_t, UserToneCount>& tones)
{
    for (std::size_t i = 0; i < texts_.size(); ++i)
        texts_[i] = userToneText(tones[i]);
}

bool FiveToneUserTones::setText(int box, std::u16string text)
{
    // An out-of-range box or a text the rule refuses returns false and leaves the box unchanged.
    if (box < 0 || box >= UserToneCount || !ToneRule.admits(text))
        return false;
    texts_[static_cast<std::size_t>(box)] = std::move(text);
    return true;
}

void FiveToneUserTones::leave(int box)
{
    std::u16string& t = texts_[static_cast<std::size_t>(box)];
    const auto value = parseDecimal(t);
    // A text that does not parse, such as "" or "1.2", becomes the lowest tone.
    if (!value || *value < LowestTone)
        t = LowestText;
    else if (*value > HighestTone)
        t = HighestText;
}

void FiveToneUserTones::ok(int focusedBox, std::array<std::int16_t, UserToneCount>& tones)
{
    if (focusedBox >= 0 && focusedBox < UserToneCount)
        leave(focusedBox);
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        const auto value = parseDecimal(texts_[i]);
        // A box that does not parse keeps its earlier stored tone.
        if (!value)
            continue;
        // For example 288.5 becomes 2885; a value toInt16 cannot hold leaves the stored tone
        // unchanged.
        if (const auto tenths = toInt16(*value * 10))
            tones[i] = *tenths;
    }
}

} // namespace qm
