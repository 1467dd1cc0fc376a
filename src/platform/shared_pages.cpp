#include "platform/shared_pages.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace qm {
namespace {

// Bits of a page map entry: the page is in memory; it is swapped out; it is
// a page of a file (for a view: of its base), not one the view holds of its
// own.
constexpr std::uint64_t PagePresent = std::uint64_t{1} << 63;
constexpr std::uint64_t PageSwapped = std::uint64_t{1} << 62;
constexpr std::uint64_t PageOfFile = std::uint64_t{1} << 61;

// A memory file and a shared mapping of it, through which the base is
// written and read in bulk: once its pages are mapped, that runs at the
// speed of memory, where reading and writing the file looks every page up.
struct Base {
    ~Base()
    {
        if (map)
            munmap(map, length);
        if (fd >= 0)
            close(fd);
    }
    int fd = -1;
    std::byte* map = nullptr;
    std::size_t length = 0;
};

struct Block {
    std::size_t length;
    std::shared_ptr<Base> base;  // null while the block is plain memory
};

struct Registry {
    std::mutex lock;
    std::map<const void*, Block> blocks;
    bool allowed = true;
};

// Never destroyed: blocks may be withdrawn while the program ends.
Registry& registry()
{
    static auto* r = new Registry;
    return *r;
}

int pageMapFile()
{
    static const int fd = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    return fd;
}

// The page map entries of a block's pages; empty when the map cannot be read.
std::vector<std::uint64_t> pageMap(const void* block, std::size_t length)
{
    std::vector<std::uint64_t> entries(length / pageBytes());
    auto* out = reinterpret_cast<char*>(entries.data());
    const std::size_t want = entries.size() * sizeof(std::uint64_t);
    const auto first = reinterpret_cast<std::uintptr_t>(block) / pageBytes() * sizeof(std::uint64_t);
    for (std::size_t done = 0; done < want;) {
        const ssize_t n = pread(pageMapFile(), out + done, want - done, static_cast<off_t>(first + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return {};
        done += static_cast<std::size_t>(n);
    }
    return entries;
}

bool ownPage(std::uint64_t entry) { return (entry & PagePresent ? !(entry & PageOfFile) : (entry & PageSwapped) != 0); }

// The pages of a view it holds of its own; every page when the map cannot
// be read.
PageMask ownMask(const void* block, std::size_t length)
{
    const std::vector<std::uint64_t> entries = pageMap(block, length);
    PageMask own(length / pageBytes(), entries.empty());
    for (std::size_t i = 0; i < entries.size(); ++i)
        own[i] = ownPage(entries[i]);
    return own;
}

bool allZeros(const std::byte* p, std::size_t n) { return p[0] == std::byte{0} && std::memcmp(p, p + 1, n - 1) == 0; }

// Calls io (pread or pwrite) until the n bytes at p and those at offset at
// of the file have all moved; false when the system refused.
template <class Io, class Byte>
bool moveAll(Io io, int fd, Byte* p, std::size_t n, std::size_t at)
{
    while (n > 0) {
        const ssize_t moved = io(fd, p, n, static_cast<off_t>(at));
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved <= 0)
            return false;
        p += moved;
        n -= static_cast<std::size_t>(moved);
        at += static_cast<std::size_t>(moved);
    }
    return true;
}

// Calls f(offset, bytes) for every run of pages of a block of length bytes
// that pick(page index) chooses; false as soon as f returns false.
template <class Pick, class F>
bool forEachRun(std::size_t length, Pick pick, F f)
{
    const std::size_t page = pageBytes();
    std::size_t run = 0;  // the run of chosen pages ends at `at`
    for (std::size_t at = 0; at <= length; at += page) {
        if (at < length && pick(at / page)) {
            run += page;
            continue;
        }
        if (run > 0 && !f(at - run, run))
            return false;
        run = 0;
    }
    return true;
}

// Calls f(offset, bytes, mapped) for the runs of the base's pages at..at +
// length that its shared mapping maps (mapped) or not, reading the page map
// of those pages alone; false as soon as f returns false. Where the page map
// cannot be read, no page counts as mapped.
template <class F>
bool forEachMappingRun(const Base& base, std::size_t at, std::size_t length, F f)
{
    const std::vector<std::uint64_t> entries = pageMap(base.map + at, length);
    auto mapped = [&](std::size_t i) { return !entries.empty() && (entries[i] & PagePresent) != 0; };
    const std::size_t page = pageBytes();
    const std::size_t pages = length / page;
    std::size_t first = 0;
    for (std::size_t i = 1; i <= pages; ++i) {
        if (i < pages && mapped(i) == mapped(first))
            continue;
        if (!f(at + first * page, (i - first) * page, mapped(first)))
            return false;
        first = i;
    }
    return true;
}

// Writes the pages of the block that pick(page index) chooses into the
// base, in runs: those its shared mapping maps are copied in; the others
// are written to the file and then mapped, so that the next write or read
// of them is a copy too. The bytes written, or nullopt when the system
// refused.
template <class Pick>
std::optional<std::size_t> writePages(const Base& base, const void* block, Pick pick)
{
    const auto* bytes = static_cast<const std::byte*>(block);
    std::size_t written = 0;
    const bool done = forEachRun(base.length, pick, [&](std::size_t at, std::size_t run) {
        written += run;
        return forEachMappingRun(base, at, run, [&](std::size_t from, std::size_t n, bool mapped) {
            if (mapped) {
                std::memcpy(base.map + from, bytes + from, n);
                return true;
            }
            if (!moveAll(pwrite, base.fd, bytes + from, n, from))
                return false;
            // Only a gain of speed: pages left unmapped are written and
            // read through the file.
            madvise(base.map + from, n, MADV_POPULATE_WRITE);
            return true;
        });
    });
    return done ? std::optional<std::size_t>(written) : std::nullopt;
}

// Copies the pages of the base that pick(page index) chooses into the
// block, in runs: those its shared mapping maps are copied out, the others
// read from the file (a read of a hole through the mapping would fill it).
// False when the system refused.
template <class Pick>
bool readPages(const Base& base, void* block, Pick pick)
{
    auto* bytes = static_cast<std::byte*>(block);
    return forEachRun(base.length, pick, [&](std::size_t at, std::size_t run) {
        return forEachMappingRun(base, at, run, [&](std::size_t from, std::size_t n, bool mapped) {
            if (!mapped)
                return moveAll(pread, base.fd, bytes + from, n, from);
            std::memcpy(bytes + from, base.map + from, n);
            return true;
        });
    });
}

// Gives back the pages of a view that it holds of its own: it reads its
// base there again, and keeps mapping the pages it never wrote. Its bytes
// change only where its base holds others.
void dropOwnPages(const void* view, const PageMask& own)
{
    auto* bytes = static_cast<std::byte*>(const_cast<void*>(view));
    forEachRun(own.size() * pageBytes(), [&](std::size_t i) { return static_cast<bool>(own[i]); },
               [&](std::size_t at, std::size_t run) {
                   if (madvise(bytes + at, run, MADV_DONTNEED) != 0) {
                       // The view would keep bytes its base no longer holds.
                       std::perror("shared pages: a view cannot give back its own pages");
                       std::abort();
                   }
                   return true;
               });
}

// The pages of a block that hold other bytes than zeros; of plain memory,
// the pages never touched are passed over without reading them.
PageMask pagesNotZero(const void* block, const Block& b)
{
    const std::vector<std::uint64_t> entries = b.base ? std::vector<std::uint64_t>() : pageMap(block, b.length);
    const auto* bytes = static_cast<const std::byte*>(block);
    PageMask notZero(b.length / pageBytes());
    for (std::size_t i = 0; i < notZero.size(); ++i) {
        const bool touched = entries.empty() || (entries[i] & (PagePresent | PageSwapped));
        notZero[i] = touched && !allZeros(bytes + i * pageBytes(), pageBytes());
    }
    return notZero;
}

// A new base holding the block's bytes. Pages of zeros are left out: the
// base reads zeros where nothing was written.
std::shared_ptr<Base> makeBase(const void* block, const Block& b, std::size_t& copied)
{
    auto base = std::make_shared<Base>();
    base->fd = memfd_create("shared pages", MFD_CLOEXEC);
    if (base->fd < 0 || ftruncate(base->fd, static_cast<off_t>(b.length)) != 0)
        return nullptr;
    void* map = mmap(nullptr, b.length, PROT_READ | PROT_WRITE, MAP_SHARED, base->fd, 0);
    if (map == MAP_FAILED)
        return nullptr;
    base->map = static_cast<std::byte*>(map);
    base->length = b.length;
    const PageMask notZero = pagesNotZero(block, b);
    std::optional<std::size_t> written =
        writePages(*base, block, [&](std::size_t i) { return static_cast<bool>(notZero[i]); });
    if (!written)
        return nullptr;
    copied = *written;
    return base;
}

// Makes a base hold the block's bytes in place of its own: the pages of
// zeros are given back to the system, which then reads zeros there. Its
// pages are neither made afresh nor given back, as a new base's would be.
std::optional<std::size_t> overwriteBase(const Base& base, const void* block, const Block& b)
{
    const PageMask notZero = pagesNotZero(block, b);
    std::optional<std::size_t> written =
        writePages(base, block, [&](std::size_t i) { return static_cast<bool>(notZero[i]); });
    const bool cleared = forEachRun(b.length, [&](std::size_t i) { return !notZero[i]; },
                                    [&](std::size_t at, std::size_t run) {
                                        return fallocate(base.fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE,
                                                         static_cast<off_t>(at), static_cast<off_t>(run)) == 0;
                                    });
    return written && cleared ? written : std::nullopt;
}

// A view of the base wherever the system puts it; nullptr when it refuses.
void* mapView(const Base& base, std::size_t length)
{
    void* view = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE, base.fd, 0);
    return view == MAP_FAILED ? nullptr : view;
}

// Puts a view in the block's place, the block's old memory given back.
void moveOnto(void* view, const void* block, std::size_t length)
{
    if (mremap(view, length, length, MREMAP_MAYMOVE | MREMAP_FIXED, const_cast<void*>(block)) == MAP_FAILED) {
        // The block's memory may be gone already: nothing can go on safely.
        std::perror("shared pages: a view cannot take its block's place");
        std::abort();
    }
}

int viewsOf(const Registry& r, const Base* base)
{
    if (!base)
        return 0;
    return static_cast<int>(
        std::count_if(r.blocks.begin(), r.blocks.end(), [&](const auto& b) { return b.second.base.get() == base; }));
}

// The system offers all sharing needs: a page of a private view of a memory
// file reads as the file's until written, then as the view's own.
bool probe()
{
    if (pageMapFile() < 0)
        return false;
    const std::size_t page = pageBytes();
    Base base;
    base.fd = memfd_create("shared pages", MFD_CLOEXEC);
    if (base.fd < 0 || ftruncate(base.fd, static_cast<off_t>(page)) != 0)
        return false;
    auto* view = static_cast<volatile char*>(mapView(base, page));
    if (!view)
        return false;
    const char read = view[0];
    const std::vector<std::uint64_t> before = pageMap(const_cast<char*>(view), page);
    view[0] = static_cast<char>(read + 1);
    const std::vector<std::uint64_t> after = pageMap(const_cast<char*>(view), page);
    munmap(const_cast<char*>(view), page);
    return before.size() == 1 && after.size() == 1 && (before[0] & PagePresent) && !ownPage(before[0]) &&
           ownPage(after[0]);
}

// The memory a base's pages take.
std::size_t baseBytes(const Base& base)
{
    struct stat st {};
    return fstat(base.fd, &st) == 0 ? static_cast<std::size_t>(st.st_blocks) * 512 : 0;
}

std::size_t residentPages()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident;
}

} // namespace

std::size_t pageBytes()
{
    static const auto size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return size;
}

bool pageSharingWorks()
{
    static const bool works = probe();
    return works;
}

void allowPageSharing(bool allowed)
{
    Registry& r = registry();
    std::lock_guard hold(r.lock);
    r.allowed = allowed;
}

void enrollBlock(void* block, std::size_t length)
{
    if (length == 0 || length % pageBytes() != 0 || reinterpret_cast<std::uintptr_t>(block) % pageBytes() != 0)
        return;
    Registry& r = registry();
    std::lock_guard hold(r.lock);
    r.blocks[block] = Block{length, nullptr};
}

void withdrawBlock(void* block)
{
    Registry& r = registry();
    std::lock_guard hold(r.lock);
    r.blocks.erase(block);
}

std::optional<std::size_t> sharePages(const void* from, void* to)
{
    Registry& r = registry();
    std::lock_guard hold(r.lock);
    const auto f = r.blocks.find(from);
    const auto t = r.blocks.find(to);
    if (!r.allowed || from == to || f == r.blocks.end() || t == r.blocks.end() ||
        f->second.length != t->second.length || !pageSharingWorks())
        return std::nullopt;
    const std::size_t length = f->second.length;

    std::shared_ptr<Base> base = f->second.base;
    bool fromMoves = true;
    if (base) {
        const PageMask own = ownMask(from, length);
        const bool wrote = std::any_of(own.begin(), own.end(), [](bool b) { return b; });
        if (t->second.base == base && (!wrote || viewsOf(r, base.get()) == 2)) {
            // Views of one base already: from's own pages go into the base,
            // and both give theirs back, keeping the pages they map of it.
            std::optional<std::size_t> written =
                writePages(*base, from, [&](std::size_t i) { return static_cast<bool>(own[i]); });
            if (!written)
                return std::nullopt;
            dropOwnPages(from, own);
            dropOwnPages(to, ownMask(to, length));
            return written;
        }
        if (wrote)
            base = nullptr;
        else
            fromMoves = false;
    } else if (t->second.base && viewsOf(r, t->second.base.get()) == 1) {
        // From is plain memory and to the only view of its base: the base
        // takes from's bytes in place, and both view it.
        if (std::optional<std::size_t> written = overwriteBase(*t->second.base, from, f->second)) {
            if (void* fromView = mapView(*t->second.base, length)) {
                moveOnto(fromView, from, length);
                f->second.base = t->second.base;
                dropOwnPages(to, ownMask(to, length));
                return written;
            }
        }
        // To reads what the base holds now; the caller copies over it.
        return std::nullopt;
    }
    std::size_t copied = 0;
    if (!base && !(base = makeBase(from, f->second, copied)))
        return std::nullopt;

    void* toView = mapView(*base, length);
    void* fromView = fromMoves ? mapView(*base, length) : nullptr;
    if (!toView || (fromMoves && !fromView)) {
        for (void* view : {toView, fromView}) {
            if (view)
                munmap(view, length);
        }
        return std::nullopt;
    }
    moveOnto(toView, to, length);
    t->second.base = base;
    if (fromMoves) {
        moveOnto(fromView, from, length);
        f->second.base = base;
    }
    return copied;
}

std::optional<std::size_t> copyOutOfView(const void* from, void* to)
{
    Registry& r = registry();
    std::lock_guard hold(r.lock);
    const auto f = r.blocks.find(from);
    if (f == r.blocks.end() || !f->second.base)
        return std::nullopt;
    const std::size_t length = f->second.length;
    const PageMask own = ownMask(from, length);
    const auto* in = static_cast<const std::byte*>(from);
    auto* out = static_cast<std::byte*>(to);
    if (!readPages(*f->second.base, to, [&](std::size_t i) { return !own[i]; }))
        return std::nullopt;
    forEachRun(length, [&](std::size_t i) { return static_cast<bool>(own[i]); },
               [&](std::size_t at, std::size_t run) {
                   std::memcpy(out + at, in + at, run);
                   return true;
               });
    return length;
}

int viewsOfBase(const void* block)
{
    Registry& r = registry();
    std::lock_guard hold(r.lock);
    const auto b = r.blocks.find(block);
    return b == r.blocks.end() ? 0 : viewsOf(r, b->second.base.get());
}

std::optional<PageMask> ownPages(const void* block)
{
    Registry& r = registry();
    std::lock_guard hold(r.lock);
    const auto b = r.blocks.find(block);
    if (b == r.blocks.end() || !b->second.base)
        return std::nullopt;
    return ownMask(block, b->second.length);
}

std::optional<PageMask> differingPages(const void* a, const void* b)
{
    Registry& r = registry();
    std::lock_guard hold(r.lock);
    const auto x = r.blocks.find(a);
    const auto y = r.blocks.find(b);
    if (x == r.blocks.end() || y == r.blocks.end() || !x->second.base || x->second.base != y->second.base)
        return std::nullopt;
    const std::size_t length = x->second.length;
    const std::size_t page = pageBytes();
    PageMask differs = ownMask(a, length);
    const PageMask ownB = ownMask(b, length);
    const auto* p = static_cast<const std::byte*>(a);
    const auto* q = static_cast<const std::byte*>(b);
    for (std::size_t i = 0; i < differs.size(); ++i)
        differs[i] = (differs[i] || ownB[i]) && std::memcmp(p + i * page, q + i * page, page) != 0;
    return differs;
}

std::size_t residentBytes()
{
    const std::size_t page = pageBytes();
    std::size_t resident = residentPages() * page;
    Registry& r = registry();
    std::lock_guard hold(r.lock);
    std::set<const Base*> bases;
    for (const auto& [block, b] : r.blocks) {
        if (!b.base)
            continue;
        bases.insert(b.base.get());
        for (std::uint64_t entry : pageMap(block, b.length)) {
            if ((entry & PagePresent) && (entry & PageOfFile))
                resident -= page;
        }
    }
    for (const Base* base : bases) {
        forEachMappingRun(*base, 0, base->length, [&](std::size_t, std::size_t n, bool mapped) {
            resident -= mapped ? n : 0;
            return true;
        });
        resident += baseBytes(*base);
    }
    return resident;
}

std::size_t heldBytes(std::initializer_list<const void*> blocks)
{
    Registry& r = registry();
    std::lock_guard hold(r.lock);
    std::set<const Base*> bases;
    std::size_t held = 0;
    for (const void* block : blocks) {
        const auto b = r.blocks.find(block);
        if (b == r.blocks.end())
            continue;
        const PageMask own = ownMask(block, b->second.length);
        held += static_cast<std::size_t>(std::count(own.begin(), own.end(), true)) * pageBytes();
        if (b->second.base)
            bases.insert(b->second.base.get());
    }
    for (const Base* base : bases)
        held += baseBytes(*base);
    return held;
}

} // namespace qm
