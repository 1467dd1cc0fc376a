#pragma once
// Program-wide state: the two data sets, the current band and model, the
// default channel template, the current file, the settings and the edit
// state. What a feature keeps for the run lies with that feature; the
// program's state (app/program_state.h) holds both. Tests create a fresh
// one.

#include "codeplug/band_table.h"
#include "codeplug/data_set.h"
#include "codeplug/friends.h"
#include "codeplug/list_clipboard.h"
#include "codeplug/radio_info.h"
#include "program/edit_state.h"
#include "program/run_state.h"
#include "program/settings.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qm {

struct ProgramContext {
    // The program folder holds what comes with the program and is only read;
    // the configuration folder holds what the program writes for its user.
    ProgramContext(std::filesystem::path programFolder, std::filesystem::path configFolder);
    // Without folders, for work that reads and writes no file of the program.
    ProgramContext() : ProgramContext({}, {}) {}

    // The folder beside the executable: language files, the edition files
    // and the defaults a fresh configuration starts from.
    std::filesystem::path programFolder;
    // The user's configuration folder: the settings files, the default
    // channel, the window placement and the communication log.
    std::filesystem::path configFolder;

    // Operations may exchange a set for another (a load, a radio read): hold
    // the context, not a set, across them.
    std::unique_ptr<DataSet> working;    // what the editors change
    std::unique_ptr<DataSet> fileImage;  // the data file's side and the snapshot

    BandState band;

    // The system ANSI code page of the stored record forms and byte limits.
    int ansiCodePage = 1252;

    // Default channel template.
    ChannelData defaultChannel{};
    bool editDefaultChannel = false;

    // Current data file.
    std::u16string curFileName = u"new.rdt";
    bool noFileName = true;

    // The rows copied or cut in the list grids, per list type.
    ListClipboard clipboard;

    // Altitude unit of the APRS settings: 0 feet, 1 metres.
    std::int16_t highunit = 0;

    RadioInfoData radioInfo;
    // The friends as the last rebuild of the table found them: the marks
    // to put back after the received contacts were read anew.
    FriendTable friends;

    // Settings files, system profile and user-interface language.
    Settings settings;
    // List pages: the list shown and the current rows.
    EditState editState;
    // Values of the run that start-up prepares.
    RunState run;

    std::filesystem::path programFile(std::string_view name) const { return programFolder / name; }
    std::filesystem::path configFile(std::string_view name) const { return configFolder / name; }
};

} // namespace qm
