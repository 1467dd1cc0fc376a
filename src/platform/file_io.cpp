#include "platform/file_io.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File openForReading(const std::filesystem::path& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return {nullptr, &std::fclose};
    return {std::fopen(path.c_str(), "rb"), &std::fclose};
}

std::error_code lastError() { return {errno, std::generic_category()}; }

bool writeAll(int fd, std::span<const std::uint8_t> bytes)
{
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return true;
}

// The file that a path names once symbolic links are followed, the last
// link's target even when it does not exist yet. A chain longer than the
// system follows is an error, as it is for open().
std::filesystem::path linkTarget(std::filesystem::path path, std::error_code& ec)
{
    constexpr int MaxLinks = 40;
    for (int links = 0; links <= MaxLinks; ++links) {
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) {
            ec.clear();  // a missing file is created; any other fault shows when writing
            return path;
        }
        std::filesystem::path target = std::filesystem::read_symlink(path, ec);
        if (ec)
            return path;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    ec = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return path;
}

// The access rights of the file a new one is to replace; nothing when
// there is no such file.
std::optional<mode_t> modeOf(const std::filesystem::path& file)
{
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        return std::nullopt;
    return st.st_mode & 0777;
}

// A new, empty file beside `file`: its name with a dot and six random
// letters or digits, with the access rights of `mode` as far as the umask
// (and a folder's default access list) allows. -1, with errno set, when
// none could be made.
int createBeside(const std::filesystem::path& file, mode_t mode, std::string& temp)
{
    static constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr int Tries = 100;
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, Letters.size() - 1);
    for (int i = 0; i < Tries; ++i) {
        temp = file.string() + '.';
        for (int k = 0; k < 6; ++k)
            temp += Letters[pick(random)];
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path, std::size_t maxBytes)
{
    File f = openForReading(path);
    struct stat st {};
    if (!f || ::fstat(::fileno(f.get()), &st) != 0 || static_cast<std::uintmax_t>(st.st_size) > maxBytes)
        return std::nullopt;
    try {
        std::vector<std::uint8_t> bytes;
        bytes.reserve(static_cast<std::size_t>(st.st_size));
        std::uint8_t buf[65536];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) {
            if (n > maxBytes - bytes.size())
                return std::nullopt;  // it grew while it was read
            bytes.insert(bytes.end(), buf, buf + n);
        }
        if (std::ferror(f.get()))
            return std::nullopt;
        return bytes;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

std::optional<std::vector<std::uint8_t>> readFileRange(const std::filesystem::path& path, std::uint64_t offset,
                                                       std::size_t count)
{
    File f = openForReading(path);
    if (!f)
        return std::nullopt;
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec)
        return std::nullopt;
    try {
        std::vector<std::uint8_t> bytes;
        if (offset >= size)
            return bytes;
        bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(count, size - offset)));
        if (::fseeko(f.get(), static_cast<off_t>(offset), SEEK_SET) != 0)
            return std::nullopt;
        std::size_t n = std::fread(bytes.data(), 1, bytes.size(), f.get());
        if (std::ferror(f.get()))
            return std::nullopt;
        bytes.resize(n);
        return bytes;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

std::error_code replaceFile(const std::filesystem::path& path,
                            std::span<const std::span<const std::uint8_t>> parts, FileAccess access)
{
    return replaceFileStreamed(
        path,
        [parts](const FileSink& sink) {
            for (auto part : parts)
                if (!sink(part))
                    return false;
            return true;
        },
        access);
}

std::error_code replaceFileStreamed(const std::filesystem::path& path,
                                    const std::function<bool(const FileSink& sink)>& produce, FileAccess access)
{
    // Through a symbolic link the file it points to is replaced; the link
    // stays.
    std::error_code ec;
    const std::filesystem::path file = linkTarget(path, ec);
    if (ec)
        return ec;
    // A file that is replaced keeps its access rights, and until the new
    // file takes its place, only its owner can read it. A file that was not
    // there is made as any program makes one: readable and writable for all
    // as far as the umask allows. A file of secrets is its owner's alone
    // from the start.
    const std::optional<mode_t> mode =
        access == FileAccess::OwnerOnly ? std::optional<mode_t>(S_IRUSR | S_IWUSR) : modeOf(file);
    std::string temp;
    errno = 0;
    int fd = createBeside(file, mode ? 0600 : 0666, temp);
    if (fd < 0)
        return lastError();
    errno = 0;
    bool produced = false;
    try {
        produced = produce([fd](std::span<const std::uint8_t> part) { return writeAll(fd, part); });
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    if (!produced)
        ec = errno != 0 ? lastError() : std::make_error_code(std::errc::io_error);
    if (!ec && ((mode && ::fchmod(fd, *mode) != 0) || ::fsync(fd) != 0))
        ec = lastError();
    if (::close(fd) != 0 && !ec)
        ec = lastError();
    if (!ec && ::rename(temp.c_str(), file.c_str()) != 0)
        ec = lastError();
    if (ec)
        ::unlink(temp.c_str());
    return ec;
}

} // namespace qm
