/*
 * Reads whole files and replaces them so that the path holds either the old contents or the new,
 * not a half-written mix. Replace fills a temporary file beside the target, syncs it, optionally
 * keeps the previous file, then renames over the target. WriteText and ReadText put a plain-name
 * check in front and work relative to the current directory.
 */
#include "platform/services/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/core/Log.h"

namespace engine {
namespace {

// Reads errno, so it must be called before anything else that could change it.
std::string errnoText(const char* what) { return Str(what, ": ", std::strerror(errno)); }

bool writeAll(int fd, std::string_view text, std::string& error) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errnoText("write");
            return false;
        }
        // write may take only part of the text: if 4 of 10 bytes went out, the loop goes on with
        // the other 6.
        text.remove_prefix(size_t(n));
    }
    return true;
}

// A rename is only durable once the folder that holds it is synced.
void syncFolder(const std::filesystem::path& dir) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Makes keepPrevious the current file at path without a moment in which path is missing.
void keepCopy(const std::filesystem::path& path, const std::filesystem::path& keepPrevious) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    std::filesystem::path staging = keepPrevious;
    staging += ".link";
    // link fails when its target name exists, so a leftover from an interrupted run has to go
    // first.
    std::filesystem::remove(staging, ec);
    if (::link(path.c_str(), staging.c_str()) == 0) {
        if (::rename(staging.c_str(), keepPrevious.c_str()) == 0) return;
        std::filesystem::remove(staging, ec);
    }
    // No hard links here: copy the bytes instead, just as safely.
    auto text = SafeFile::Read(path);
    std::string error;
    if (!text || !SafeFile::Replace(keepPrevious, *text, error))
        Debug::LogWarning("could not keep a copy of ", path.filename().string(), ": ", text ? error : "unreadable");
}

}  // namespace

bool SafeFile::IsPlainFileName(std::string_view name) {
    if (name.empty() || name == ".") return false;
    // The explicit length 3 keeps the NUL in the set; without it the view would end before that
    // character.
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
    return name.find("..") == std::string_view::npos;
}

bool SafeFile::WriteText(std::string_view name, std::string_view text) {
    if (!IsPlainFileName(name)) {
        Debug::LogError("not written: '", name, "' is not a plain file name");
        return false;
    }
    std::string error;
    if (!Replace(std::filesystem::path(std::string(name)), text, error)) {
        Debug::LogError("could not write ", name, ": ", error);
        return false;
    }
    return true;
}

std::optional<std::string> SafeFile::ReadText(std::string_view name) {
    if (!IsPlainFileName(name)) {
        Debug::LogWarning("not read: '", name, "' is not a plain file name");
        return std::nullopt;
    }
    return Read(std::filesystem::path(std::string(name)));
}

std::optional<std::string> SafeFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) return std::nullopt;
    // An empty file gives an empty string, not nothing.
    return s.str();
}

bool SafeFile::Replace(const std::filesystem::path& path, std::string_view text, std::string& error,
                       const std::filesystem::path* keepPrevious) {
    const std::filesystem::path dir = path.parent_path();
    // Appended piecewise: GCC 12 warns falsely (-Wrestrict) on "." + string + "..." at -O2.
    std::string leaf = ".";
    // For "save.json" the pattern is ".save.json.XXXXXX", in the target's own folder because
    // rename cannot cross file systems. mkostemp fills in the X's, hence the writable buffer.
    leaf += path.filename().string();
    leaf += ".XXXXXX";
    std::string pattern = (dir / leaf).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        error = errnoText("create temporary file");
        return false;
    }
    const std::string temp(name.data());
    // Pass false once close has been tried, since the descriptor must not be closed twice.
    auto abandon = [&](bool open) {
        if (open) ::close(fd);
        ::unlink(temp.c_str());
        return false;
    };
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // mkostemp creates the file for its owner only; this restores ordinary permissions, 0644 under
    // a mask of 022. The error text is taken before abandon, whose calls may change errno.
    if (::fchmod(fd, 0666 & ~mask) != 0) return error = errnoText("chmod"), abandon(true);
    if (!writeAll(fd, text, error)) return abandon(true);
    // Without this, a crash after the rename could leave the new name with incomplete contents.
    if (::fsync(fd) != 0) return error = errnoText("fsync"), abandon(true);
    if (::close(fd) != 0) return error = errnoText("close"), abandon(false);
    // Must come before the rename, while path still names the old file.
    if (keepPrevious) keepCopy(path, *keepPrevious);
    if (::rename(temp.c_str(), path.c_str()) != 0) return error = errnoText("rename"), abandon(false);
    syncFolder(dir);
    return true;
}

}  // namespace engine
