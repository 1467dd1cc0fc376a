#include "radio/image/key_codec.h"

#include "codeplug/text_cleanup.h"
#include "radio/image/radio_areas.h"
#include "radio/image/record_io.h"

#include <algorithm>

namespace qm {

namespace {

constexpr int AesKeyBytes = 32;
constexpr int AesKeyDigits = 2 * AesKeyBytes;
constexpr int Arc4KeyDigits = 10;
constexpr int Arc4MaxPairs = 10;
// The slot bytes between the key number and what follows the key, shown as
// "**" in a decoder error message.
constexpr DecodePosition::Stretch AesSecret{1, 33};
constexpr DecodePosition::Stretch Arc4Secret{1, area::Arc4Keys.size - 1};

// A code pair's two words, at their image addresses.
template <class IO>
void codePair(IO& io, int i, EMG_CodeData& c)
{
    io.wordHighFirst(area::CodePairFirst.address(i), c.Code_N);
    io.wordHighFirst(area::CodePairSecond.address(i), c.Code_E);
}

template <class IO>
void aesSlot(IO& io, AESKeyData& k)
{
    io.byte(0, k.KeyNo);
    io.byte(34, k.KeyOpt);
    io.hexDigits(1, AesKeyBytes, std::min<int>(k.KeyOpt, AesKeyDigits), k.KeyText);
}

template <class IO>
void arc4Slot(IO& io, ARC4KeyData& k)
{
    io.byte(0, k.KeyNo);
    io.hexDigits(1, Arc4MaxPairs, Arc4KeyDigits, k.KeyText);
}

// The position of key slot i for the error message, its key bytes hidden.
void showKeySlot(DecodePosition& at, int i, std::uint32_t slot, std::uint32_t size, DecodePosition::Stretch secret)
{
    at.at(i, slot, size);
    at.breakBeforeAddress = true;
    at.secret = {slot + secret.address, secret.length};
}

} // namespace

void setCommDataByEMG_Code(EncodeContext& ctx)
{
    RecordWriter writer(ctx.image, 0, ctx.codePage);
    for (int i = 0; i < CodePairCount; ++i)
        codePair(writer, i, ctx.data.CodePairs[i]);
    for (const auto& s : {area::CodePairFirstArea, area::CodePairSecondArea})
        ctx.marker.markArea(BlockArea::CodePairs, s.address, s.length);
}

void getEMG_CodeFromCommData(DecodeContext& ctx)
{
    RecordReader reader(ctx, 0);
    DecodePosition& at = ctx.position;
    for (int i = 0; i < CodePairCount; ++i) {
        at.index = i;
        at.subIndex = -1;
        at.breakBeforeAddress = true;
        at.stretches = {{{area::CodePairFirst.address(i), 2}, {area::CodePairSecond.address(i), 2}}};
        at.stretchCount = 2;
        at.secret = {};
        codePair(reader, i, ctx.data.CodePairs[i]);
    }
}

void setCommDataByAESKey(EncodeContext& ctx)
{
    for (int i = 0; i < AesKeyCount; ++i) {
        AESKeyData& k = ctx.data.AesKeys[i];
        ctx.image.orBit(area::AesKeyInUse.address, i, k.KeyNo != 0);
        k.KeyText.assign(trimNullStr(k.KeyText.raw()));
        RecordWriter writer(ctx.image, area::AesKeys.address(i), ctx.codePage);
        aesSlot(writer, k);
    }
    ctx.marker.markWriteUnits(area::AesKeyInUse.address, area::AesKeyInUse.length);
    ctx.marker.markWriteUnits(area::AesKeys.base, AesKeyCount * area::AesKeys.size);
}

void getAESKeyFromCommData(DecodeContext& ctx)
{
    for (int i = 0; i < AesKeyCount; ++i) {
        AESKeyData& k = ctx.data.AesKeys[i];
        std::uint32_t slot = area::AesKeys.address(i);
        showKeySlot(ctx.position, i, slot, area::AesKeys.size, AesSecret);
        k.KeySet = 0;
        RecordReader reader(ctx, slot);
        aesSlot(reader, k);
    }
}

void setCommDataByARC4Key(EncodeContext& ctx)
{
    for (int i = 0; i < Arc4KeyCount; ++i) {
        ARC4KeyData& k = ctx.data.Arc4Keys[i];
        ctx.image.orBit(area::Arc4KeyInUse.address, i, k.KeyNo != 0);
        k.KeyText.assign(trimNullStr(k.KeyText.raw()));
        RecordWriter writer(ctx.image, area::Arc4Keys.address(i), ctx.codePage);
        arc4Slot(writer, k);
    }
    ctx.marker.markWriteUnits(area::Arc4KeyInUse.address, area::Arc4KeyInUse.length);
    ctx.marker.markWriteUnits(area::Arc4Keys.base, Arc4KeyCount * area::Arc4Keys.size);
}

void getARC4KeyFromCommData(DecodeContext& ctx)
{
    for (int i = 0; i < Arc4KeyCount; ++i) {
        ARC4KeyData& k = ctx.data.Arc4Keys[i];
        std::uint32_t slot = area::Arc4Keys.address(i);
        showKeySlot(ctx.position, i, slot, area::Arc4Keys.size, Arc4Secret);
        k.KeySet = 0;
        RecordReader reader(ctx, slot);
        arc4Slot(reader, k);
    }
}

} // namespace qm
