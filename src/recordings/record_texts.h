#pragma once
// The recording window's texts. The window speaks simplified Chinese when
// the program does, and English in every other language; its texts come
// from chinese.ini or english.ini accordingly.

#include "common/language_keys.h"

#include <array>
#include <cstdint>
#include <string>

namespace qm {

struct ProgramContext;

struct RecordTexts {
    bool chinese = false;
    std::u16string caption, listCaption, quitCaption;
    std::u16string communicationFailed, cannotOpenPort, readCompleted, readFailed, isPlaying;
    std::u16string seTime, bySeTime, startTime, endTime, diTime, byDiTime, durationLabel, to, intervalLabel;
    std::u16string callIdLabel, callTypeLabel, rxTxLabel, portLabel;
    std::array<std::u16string, 3> callTypes;  // Private, Group, Both
    std::array<std::u16string, 6> kinds;      // ANA RX .. Local, All
    std::u16string unknown;
    std::u16string previousPage, nextPage, play, pause, stop, exportOne, exportAll;
    std::array<std::u16string, 7> headers;
    std::u16string waitingForDrive, enteringPlayback, timeOut, noMp3, playbackReady, recIdLabel, durationShown,
        durationError;
    std::u16string exportTitle, exportFilter, invalidRecordFile, exportError, exportAllTitle;
};

// The texts of the window's language.
RecordTexts loadRecordTexts(const ProgramContext& ctx);

// The list texts of a recording in the window's language.
std::u16string showRecKind(const RecordTexts& texts, std::uint8_t kind);
std::u16string showCallType(const RecordTexts& texts, std::uint8_t callType);

} // namespace qm
