/*
 * Reads a file whole into a string, replaces one by way of a temporary file, and moves one aside
 * under a free backup name. Write touches the target only in its last step, the rename, and a
 * failure once writing has begun removes the temporary file. That file's name depends on the path
 * alone, so two writes to one path must not run at the same time.
 */
#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

std::string Failure(const std::string& path, const char* what, int errorNumber) {
    return path + ": " + what + " (" + std::strerror(errorNumber) + ")";
}

std::string FreeBackupPath(const std::string& path) {
    std::string candidate = path + ".bak";
    std::error_code ec;
    // Tries .bak, .bak.2, .bak.3 and so on. symlink_status does not follow links, so a dangling
    // link also counts as taken.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(candidate, ec)); ++n)
        candidate = path + ".bak." + std::to_string(n);
    return candidate;
}

bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        // One call may take only part of the data: if 4 of 10 bytes go out, the loop sends the
        // other 6.
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes and syncs the temporary file; on failure errno tells why.
bool WriteSynced(const std::string& tempPath, std::string_view contents) {
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, contents) && ::fsync(fd) == 0;
    // close can change errno, so the reason for a failed write or sync is saved first. A failed
    // close also fails the whole write.
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written)
        errno = writeErrno;
    return written && closed;
}

}  // namespace

bool AtomicFile::Read(const std::string& path, std::string& contents, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = Failure(path, "cannot open", errno);
        return false;
    }
    // A file that cannot be opened leaves the caller's string as it was; a later read error leaves
    // it partly filled.
    contents.clear();
    char buffer[8192];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        contents.append(buffer, count);
    const bool failed = std::ferror(file) != 0;
    const int readErrno = errno;
    std::fclose(file);
    if (failed) {
        error = Failure(path, "cannot read", readErrno);
        return false;
    }
    return true;
}

bool AtomicFile::Write(const std::string& path, std::string_view contents, std::string& error) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ec;
    // A bare file name has an empty parent and needs no folder.
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);
    if (ec) {
        error = path + ": cannot create its folder (" + ec.message() + ")";
        return false;
    }
    const std::string tempPath = path + ".tmp";
    if (!WriteSynced(tempPath, contents)) {
        // The message is built before unlink, which could change errno.
        error = Failure(path, "cannot write", errno);
        ::unlink(tempPath.c_str());
        return false;
    }
    // The temporary file lies next to the target, in the same folder, so the rename can replace it
    // in one step.
    if (std::rename(tempPath.c_str(), path.c_str()) != 0) {
        error = Failure(path, "cannot replace", errno);
        ::unlink(tempPath.c_str());
        return false;
    }
    return true;
}

bool AtomicFile::KeepAside(const std::string& path, std::string& keptAs, std::string& error) {
    keptAs = FreeBackupPath(path);
    if (std::rename(path.c_str(), keptAs.c_str()) != 0) {
        error = Failure(path, "cannot keep aside as .bak", errno);
        return false;
    }
    return true;
}

}  // namespace engine
