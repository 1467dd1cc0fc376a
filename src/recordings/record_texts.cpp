/*
 * Builds the recording window's RecordTexts by reading each text from one language profile file,
 * chosen once per load. TextSource turns a language key into a section name and an entry number of
 * that file. loadRecordTexts calls it for every field, and showRecKind and showCallType then map
 * raw kind and call-type bytes onto those texts.
 */
#include "recordings/record_texts.h"

#include "program/language.h"
#include "program/program_context.h"
#include "radio/link/list_transfer.h"

namespace qm {

namespace {

constexpr std::size_t TextBufferSize = 255;
constexpr std::string_view ChineseFile = LanguageFiles[1];

// Resolves the language file path once at construction, then reads texts from it through the
// program's profile settings.
class TextSource {
public:
    TextSource(const ProgramContext& ctx, bool chinese)
        : ctx_(ctx), file_(languageFilePath(ctx, chinese ? ChineseFile : EnglishLanguageFile))
    {
    }
    std::u16string operator()(LangKey key) const
    {
        // The key's section picks the profile section and its number, in decimal, names the entry;
        // TextBufferSize is passed as the read's size limit.
        return ctx_.settings.profiles.readString(file_, sectionName(key.section()), std::to_string(key.number()),
                                                 TextBufferSize);
    }

private:
    const ProgramContext& ctx_;
    std::filesystem::path file_;
};

} // namespace

RecordTexts loadRecordTexts(const ProgramContext& ctx)
{
    RecordTexts t;
    // The window has English and simplified Chinese texts only.
    t.chinese = ctx.settings.language.langFile == ChineseFile;
    // Every language file other than the Chinese one selects the English file.
    const TextSource text(ctx, t.chinese);
    t.caption = text(langKey(292000));
    t.listCaption = text(langKey(292001));
    t.quitCaption = text(langKey(292002));
    t.communicationFailed = text(list_texts::CommunicationFailed);
    t.cannotOpenPort = text(list_texts::CannotOpenPort);
    t.readCompleted = text(list_texts::ReadCompleted);
    t.readFailed = text(list_texts::ReadFailed);
    t.isPlaying = text(list_texts::IsPlaying);
    t.seTime = text(langKey(292010));
    t.bySeTime = text(langKey(292011));
    t.startTime = text(langKey(292012));
    t.endTime = text(langKey(292013));
    t.diTime = text(langKey(292014));
    t.byDiTime = text(langKey(292015));
    t.durationLabel = text(langKey(292016));
    t.to = text(langKey(292017));
    t.intervalLabel = text(langKey(292018));
    t.callIdLabel = text(langKey(292019));
    t.callTypeLabel = text(langKey(292020));
    // Slot i takes the i-th key of the run that langKeyList gives; the run lengths 3, 6 and 7
    // match the array sizes.
    for (std::size_t i = 0; i < t.callTypes.size(); ++i)
        t.callTypes[i] = text(langKeyList(292021, 3).at(static_cast<std::int32_t>(i)));
    t.rxTxLabel = text(langKey(292024));
    for (std::size_t i = 0; i < t.kinds.size(); ++i)
        t.kinds[i] = text(langKeyList(292025, 6).at(static_cast<std::int32_t>(i)));
    t.unknown = text(langKey(292031));
    t.portLabel = text(langKey(292032));
    t.previousPage = text(langKey(292033));
    t.nextPage = text(langKey(292034));
    t.play = text(langKey(292035));
    t.pause = text(langKey(292036));
    t.stop = text(langKey(292037));
    t.exportOne = text(langKey(292038));
    t.exportAll = text(langKey(292039));
    for (std::size_t i = 0; i < t.headers.size(); ++i)
        t.headers[i] = text(langKeyList(292040, 7).at(static_cast<std::int32_t>(i)));
    t.waitingForDrive = text(langKey(292050));
    t.enteringPlayback = text(langKey(292051));
    t.timeOut = text(langKey(292052));
    t.noMp3 = text(langKey(292053));
    t.playbackReady = text(langKey(292054));
    t.recIdLabel = text(langKey(292055));
    // Stored with four leading spaces, because showPlayState appends it directly after the record
    // ID.
    t.durationShown = u"    " + text(langKey(292056));
    t.durationError = text(langKey(292057));
    t.exportTitle = text(langKey(292060));
    t.exportFilter = text(langKey(292061));
    t.invalidRecordFile = text(langKey(292062));
    t.exportError = text(langKey(292063));
    t.exportAllTitle = text(langKey(292064));
    return t;
}

std::u16string showRecKind(const RecordTexts& texts, std::uint8_t kind)
{
    // Kinds 0..4 each have their own text, and anything above shows the unknown text, so the sixth
    // kind text is never returned here.
    return kind <= 4 ? texts.kinds[kind] : texts.unknown;
}

std::u16string showCallType(const RecordTexts& texts, std::uint8_t callType)
{
    // Only 0 and 1 are shown by name; the third call-type text is not used here, and other values
    // read as unknown.
    return callType <= 1 ? texts.callTypes[callType] : texts.unknown;
}

} // namespace qm
