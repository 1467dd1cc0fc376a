/*
 * Encodes and decodes the code pairs and the AES and ARC4 key slots. Each record layout is a
 * template over the IO type, so a writer, a reader and a fitter use the same offsets. The AES and
 * ARC4 layouts are passed as function pointers to the shared slot loops. Encoding writes every
 * slot and its in-use bit, then marks both tables. Decoding sets the error position and the hidden
 * key bytes before reading each slot.
 */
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
// For ARC4, every byte after the key number byte is hidden, which is the slot's size less one.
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
    // The digit count at byte 34 is visited before the key bytes, so a reader already has it when
    // it decides how many digits to take. The count is capped at 64, the digits that 32 bytes
    // hold.
    io.byte(34, k.KeyOpt);
    io.hexDigits(1, AesKeyBytes, std::min<int>(k.KeyOpt, AesKeyDigits), k.KeyText);
}

template <class IO>
void arc4Slot(IO& io, ARC4KeyData& k)
{
    io.byte(0, k.KeyNo);
    io.hexDigits(1, Arc4MaxPairs, Arc4KeyDigits, k.KeyText);
}

// Every key's slot, with the key texts trimmed, and the in-use bit of every
// key with a number; both tables marked whatever the block write flags say.
template <class Key, std::size_t N>
void setKeySlots(EncodeContext& ctx, std::array<Key, N>& keys, const area::RecordList& slots,
                 const area::Stretch& table, const area::Stretch& inUse, void (*slot)(RecordWriter&, Key&))
{
    for (std::size_t i = 0; i < N; ++i) {
        Key& k = keys[i];
        // The in-use bit follows the key number alone: a slot whose number is 0 is still written,
        // but it is not flagged.
        ctx.image.orBit(inUse.address, static_cast<int>(i), k.KeyNo != 0);
        // The trimmed text is stored in the data set before the slot writer reads it.
        k.KeyText.assign(trimNullStr(k.KeyText.raw()));
        RecordWriter writer(ctx.image, slots.address(static_cast<int>(i)), ctx.codePage);
        slot(writer, k);
    }
    ctx.marker.markWriteUnits(inUse.address, inUse.length);
    ctx.marker.markWriteUnits(table.address, table.length);
}

// Every key's slot; the error message shows the slot with its key bytes
// hidden.
template <class Key, std::size_t N>
void getKeySlots(DecodeContext& ctx, std::array<Key, N>& keys, const area::RecordList& slots,
                 DecodePosition::Stretch secret, void (*slot)(RecordReader&, Key&))
{
    for (std::size_t i = 0; i < N; ++i) {
        std::uint32_t address = slots.address(static_cast<int>(i));
        ctx.position.at(static_cast<int>(i), address, slots.size);
        ctx.position.breakBeforeAddress = true;
        // The hidden stretch is set for each slot, as an offset from that slot's start, so a
        // message hides only the key bytes of the slot being read.
        ctx.position.secret = {address + secret.address, secret.length};
        // KeySet is reset to 0 for every slot, because the slot layouts never read or write it.
        keys[i].KeySet = 0;
        RecordReader reader(ctx, address);
        slot(reader, keys[i]);
    }
}

} // namespace

void setCommDataByEMG_Code(EncodeContext& ctx)
{
    // The code pair layout uses whole-image addresses, so the writer starts at address 0.
    RecordWriter writer(ctx.image, 0, ctx.codePage);
    for (int i = 0; i < CodePairCount; ++i)
        codePair(writer, i, ctx.data.CodePairs[i]);
    for (const auto& s : {area::CodePairFirstArea, area::CodePairSecondArea})
        ctx.marker.markArea(BlockArea::CodePairs, s.address, s.length);
}

void getEMG_CodeFromCommData(DecodeContext& ctx)
{
    // The reader likewise starts at address 0, because the pair addresses are absolute.
    RecordReader reader(ctx, 0);
    DecodePosition& at = ctx.position;
    for (int i = 0; i < CodePairCount; ++i) {
        at.index = i;
        at.subIndex = -1;
        at.breakBeforeAddress = true;
        at.stretches = {{{area::CodePairFirst.address(i), 2}, {area::CodePairSecond.address(i), 2}}};
        at.stretchCount = 2;
        // This clears any hidden stretch left over from a key decode, so no code pair bytes are
        // shown as hidden.
        at.secret = {};
        codePair(reader, i, ctx.data.CodePairs[i]);
    }
}

void setCommDataByAESKey(EncodeContext& ctx)
{
    setKeySlots(ctx, ctx.data.AesKeys, area::AesKeys, area::AesKeyArea, area::AesKeyInUse, aesSlot<RecordWriter>);
}

void getAESKeyFromCommData(DecodeContext& ctx)
{
    getKeySlots(ctx, ctx.data.AesKeys, area::AesKeys, AesSecret, aesSlot<RecordReader>);
}

void setCommDataByARC4Key(EncodeContext& ctx)
{
    setKeySlots(ctx, ctx.data.Arc4Keys, area::Arc4Keys, area::Arc4KeyArea, area::Arc4KeyInUse, arc4Slot<RecordWriter>);
}

void getARC4KeyFromCommData(DecodeContext& ctx)
{
    getKeySlots(ctx, ctx.data.Arc4Keys, area::Arc4Keys, Arc4Secret, arc4Slot<RecordReader>);
}

void fitKeys(FitContext& ctx)
{
    // Every slot is fitted, including slots whose key number is 0, because the encoder writes
    // those too.
    RecordFitter fitter(ctx.ansiCodePage);
    for (int i = 0; i < CodePairCount; ++i)
        codePair(fitter, i, ctx.data.CodePairs[i]);
    for (AESKeyData& k : ctx.data.AesKeys)
        aesSlot(fitter, k);
    for (ARC4KeyData& k : ctx.data.Arc4Keys)
        arc4Slot(fitter, k);
}

} // namespace qm
