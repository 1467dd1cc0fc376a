/*
 * Builds the factory production file. encodeForAutoTest sets the block write flags from the ticked
 * boxes, clears the image, map and summary, and runs the write encode on a copy of the working
 * data. During that encode, marks go into the production map and each marked channel goes into an
 * AutoTestSummary. saveAutoTestFile then streams the header, the summary items, the map and the
 * image as text lines through a LineWriter into a replacement file. exportAutoTestFile ties the
 * two together and turns a file error or any thrown exception into an ExportEnd and a message.
 */
#include "radio/image/production_file.h"

#include "codeplug/grid_cells.h"
#include "platform/code_page.h"
#include "platform/file_io.h"
#include "platform/number_text.h"
#include "radio/image/whole_image.h"

#include <cstring>
#include <exception>
#include <memory>

namespace qm {

namespace {

constexpr LangKeyList PowerTexts = langKeyList(10057, 4);
constexpr LangKeyList BandwidthTexts = langKeyList(10061, 2);
constexpr LangKeyList ChannelTypeTexts = langKeyList(10053, 4);
constexpr LangKey FileErrorText = langKey(99822);
constexpr LangKey ExportFailedText = langKey(99823);

// The file is produced through a buffer of this size.
constexpr std::size_t BufferSize = 1 << 20;

// Lines into the file through a buffer.
class LineWriter {
public:
    explicit LineWriter(const FileSink& sink) : sink_(sink) { buffer_.reserve(BufferSize); }

    bool line(std::string_view text)
    {
        // A line that would overflow the buffer flushes it first; a single line longer than
        // BufferSize is still appended whole.
        if (buffer_.size() + text.size() + 2 > BufferSize && !flush())
            return false;
        buffer_.append(text);
        buffer_.append("\r\n");
        return true;
    }

    // One line per value, its decimal digits.
    bool numbers(std::span<const std::uint8_t> values)
    {
        // Each value's line, padded to 8 bytes so that a copy takes a fixed
        // size; lengths apart.
        static const auto lines = [] {
            struct Lines {
                char text[256][8];
                std::uint8_t length[256];
            } t{};
            // Built once, on the first call, and t{} zeroes the padding. Example: 7 gives "7\r\n"
            // with length 3, and 255 gives 5 bytes, so 8 bytes always hold a line.
            for (int v = 0; v < 256; ++v) {
                std::string s = std::to_string(v) + "\r\n";
                std::memcpy(t.text[v], s.data(), s.size());
                t.length[v] = static_cast<std::uint8_t>(s.size());
            }
            return t;
        }();
        // 131,072 values per chunk, so a chunk adds at most 1 MiB (8 bytes each) before it is
        // flushed.
        constexpr std::size_t Chunk = BufferSize / 8;
        for (std::size_t at = 0; at < values.size(); at += Chunk) {
            const auto part = values.subspan(at, std::min(Chunk, values.size() - at));
            std::size_t used = buffer_.size();
            buffer_.resize(used + 8 * part.size());
            char* out = buffer_.data() + used;
            for (std::uint8_t v : part) {
                // Each copy writes all 8 bytes but advances only by the line's length. The next
                // copy overwrites the padding, and the resize below trims what the last copy left.
                std::memcpy(out, lines.text[v], 8);
                out += lines.length[v];
            }
            buffer_.resize(static_cast<std::size_t>(out - buffer_.data()));
            if (!flush())
                return false;
        }
        return true;
    }

    bool flush()
    {
        // An empty buffer counts as written, and the buffer is cleared even when the sink fails.
        bool written = buffer_.empty() || sink_({reinterpret_cast<const std::uint8_t*>(buffer_.data()), buffer_.size()});
        buffer_.clear();
        return written;
    }

private:
    const FileSink& sink_;
    std::string buffer_;
};

} // namespace

void getAutoTestFlags(BlockWriteFlags& flags, const AutoTestBoxes& boxes)
{
    for (int i = 0; i < AutoTestBoxCount; ++i)
        flags[static_cast<std::size_t>(i)] = boxes[static_cast<std::size_t>(i)] ? 1 : 0;
}

void AutoTestSummary::addChannel(const ChannelData& ch, int displayOffset, int commOffset)
{
    // The labels are fixed text written into the file as given; only the values come from texts_.
    // PowerTexts, BandwidthTexts and ChannelTypeTexts are indexed through at by the channel's own
    // field.
    const std::u16string items[AutoTestItems][2] = {
        {u"显示信道ID", decimalText(ch.ID + displayOffset)},
        {u"通信信道ID", decimalText(ch.ID + commOffset)},
        {u"接收频率", getFreText5(ch.RX_Fre)},
        {u"发射频率", getTxFreVar(ch)},
        {u"解码", getToneText(texts_, ch.Dec_Type, ch.Dec_CTCSS, ch.Dec_DCS, ch.Define_CTCSS)},
        {u"编码", getToneText(texts_, ch.Enc_Type, ch.Enc_CTCSS, ch.Enc_DCS, ch.Define_CTCSS)},
        {u"功率", texts_.text(PowerTexts.at(ch.Power))},
        {u"宽窄带", texts_.text(BandwidthTexts.at(ch.WN))},
        {u"可选信令", getOptSignalText(texts_, ch.RPGA)},
        {u"信道类型", texts_.text(ChannelTypeTexts.at(ch.Type))},
    };
    for (const auto& [label, value] : items)
        entries_.push_back(label + u"|" + value);
}

std::error_code saveAutoTestFile(const std::filesystem::path& path, const AutoTestSummary& summary,
                                 std::span<const std::uint8_t> map, std::span<const std::uint8_t> image,
                                 int ansiCodePage)
{
    return replaceFileStreamed(
        path,
        [&](const FileSink& sink) {
            LineWriter out(sink);
            // Example: three summarized channels give the header line "3,10".
            if (!out.line(std::to_string(summary.channelCount()) + "," + std::to_string(AutoTestItems)))
                return false;
            for (const std::u16string& item : summary.entries())
                if (!out.line("\"" + codepage::encode(item, ansiCodePage) + "\""))
                    return false;
            // The && chain stops at the first failed write. The map lines come before the image
            // lines, and the final flush sends whatever is left.
            return out.numbers(map) && out.numbers(image) && out.flush();
        },
        FileAccess::OwnerOnly);
}

void encodeForAutoTest(ProgramContext& ctx, BlockMarkingState& marking, RadioImage& image, UnitMap& productionMap,
                       const AutoTestBoxes& boxes, int codePage, AutoTestSummary& summary, UserInterface& ui)
{
    getAutoTestFlags(marking.flags, boxes);
    ctx.run.transferObjSel = {0, 1};
    image.clear();
    productionMap.clear();
    summary.clear();
    // The encode packs and trims the lists it is given: the user's data stays as it is.
    auto copy = std::make_unique<DataSet>(*ctx.working);
    encodeForWrite(ctx, marking, *copy, image, marksInto(productionMap), ctx.run.transferObjSel, codePage, ui,
                   nullptr, &summary);
}

ExportEnd exportAutoTestFile(ProgramContext& ctx, BlockMarkingState& marking, RadioImage& image,
                             UnitMap& productionMap, const AutoTestBoxes& boxes, const std::filesystem::path& path, int codePage,
                             const LangTexts& texts, UserInterface& ui)
{
    try {
        AutoTestSummary summary(texts);
        encodeForAutoTest(ctx, marking, image, productionMap, boxes, codePage, summary, ui);
        // A nonzero error code ends with FileFailed. Exceptions from the encode or from the text
        // conversion land in the catch below. The image and map keep whatever this export had put
        // in them.
        if (saveAutoTestFile(path, summary, productionMap.entries(), image.all(), ctx.ansiCodePage)) {
            ui.message(texts.text(FileErrorText));
            return ExportEnd::FileFailed;
        }
        return ExportEnd::Written;
    } catch (const std::exception& e) {
        ui.message(texts.text(ExportFailedText) + u" " + toU16(e.what()), Buttons::Ok, Icon::Critical);
        return ExportEnd::Failed;
    }
}

} // namespace qm
