/*
 * Fills channel records with built-in values. setDefaultChannelFields writes the fixed settings,
 * and initDefaultChannel adds the frequency from the band limits, the name and the in-use mark
 * around them.
 */
#include "codeplug/default_channel.h"

namespace qm {

void setDefaultChannelFields(ChannelData& ch)
{
    ch.Type = 1;
    ch.Power = 2;
    ch.WN = ch.Invert = ch.OVIE = ch.OacsuSet = ch.TalkAround = 0;
    ch.Dec_Type = ch.Dec_CTCSS = ch.Enc_Type = ch.Enc_CTCSS = 0;
    ch.Dec_DCS = ch.Enc_DCS = 17;
    ch.Define_CTCSS = 2511;
    ch.Call_ID = 0;
    ch.Own_ID = ch.Ptt_ID = ch.RepLock = ch.SQLCON = 0;
    ch.ScanList = 255;
    ch.GroupID = ch.RPGA = ch.RPGRCODE_2T = ch.RPGRCODE_5T = ch.DTMFCode = 0;
    ch.CC = 1;
    ch.Slot = ch.TDMA = ch.TRUNK = ch.BS_Mode = ch.EMG_Key = ch.Alone = ch.EMG_Kind = 0;
    ch.link_measure = ch.simplex = ch.AprsUpKind = ch.AprsUpDate = ch.DigiAprsUpDate = ch.DigiAprsUpNum = 0;
    ch.Offset_Fre_Ex = 0;
    ch.CurRoamZone = ch.Response = ch.roam_forbid = 0;
}

void initDefaultChannel(ChannelData& tmpl, const BandLimits& limits)
{
    tmpl.RX_Fre = limits.rxMid(0);
    tmpl.Dup = 0;
    tmpl.Offset_Fre = 0;
    tmpl.Name.assign(u"Channel 1");
    setDefaultChannelFields(tmpl);
    // Valid 1 makes the template count as in use, since inUse needs Valid above 0.
    tmpl.Valid = 1;
}

} // namespace qm
