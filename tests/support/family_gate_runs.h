#pragma once
// Runs of version gates that the K414RX, K414RXMK and PLWQ7S file formats
// give alike, field for field and version for version, for the tables of
// their tests (support/layout_gates.h). Each family's test adds the gates
// its format has on its own. Fields are named as the layouts name them.

#include "support/layout_gates.h"

#include <string>
#include <vector>

namespace qm::test::family_gates {

// The contact packing flag, and the decode tone text of at most 6 bytes,
// then of 7.
std::vector<FormatGate> packingAndDecodeTones();
// The first option record's later bytes.
std::vector<FormatGate> options();
// The channel bytes from link_measure to roam_forbid.
std::vector<FormatGate> channelsUpToRoamForbid();
// The channel bytes from the DMR mode to the random key (set_tdma_item_en,
// NormalEmgCode, mul_emg and random_emg), which the K414RX and the
// K414RXMK carry alike.
std::vector<FormatGate> channelKeyBytes();
// The radio-ID names, wider from V1255 on.
std::vector<FormatGate> radioIdNames();
// The friend marks after the received contacts.
std::vector<FormatGate> friends();
// The APRS power bytes, the roaming channels and the roaming zones.
std::vector<FormatGate> aprsPowerAndRoaming();
// The digital APRS report settings up to AnaAprsBusy (AprsCheckFlag).
std::vector<FormatGate> digitalAprs(const std::string& block);
// The second option block from AutoRepeaterB to StartResetEn.
std::vector<FormatGate> optionTail(const std::string& block);
// The second option block's extension bytes up to SmsFormatKind, which the
// K414RX and the K414RXMK carry alike (ExOpt1262 to ExOpt1281 with
// ExOptFreq0 to 3 and bkpic; OptionExtra1 to OptionExtra24).
std::vector<FormatGate> optionExtensionBytes();
// The talker alias.
std::vector<FormatGate> talkerAlias();
// The AES keys at the end: 255 of 34 bytes, then of 66 (the K414RX and the
// K414RXMK).
std::vector<FormatGate> aesKeys();

// The rows of all the runs, one after the other.
std::vector<FormatGate> joined(std::initializer_list<std::vector<FormatGate>> runs);

} // namespace qm::test::family_gates
