/*
 * Writes text files so that readers see the old or the new contents and not a partial one, and
 * builds the zero-padded names of numbered resources.
 */
#include "core/ResourceLoader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

bool WriteTextFileAtomically(const std::string& path, std::string_view contents) {
    // Beside the target, so the rename stays within one directory.
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            engine::Debug::LogError("could not write ", temp, ": ", std::strerror(errno));
            return false;
        }
        out.write(contents.data(), std::streamsize(contents.size()));
        // Brings buffered write errors out before the check below.
        out.flush();
        if (!out) {
            engine::Debug::LogError("could not write ", temp, ": ", std::strerror(errno));
            out.close();
            std::remove(temp.c_str());
            return false;
        }
    }
    // The stream's scope has ended, so the file is closed before it is renamed.
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        engine::Debug::LogError("could not replace ", path, ": ", std::strerror(errno));
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

std::string StageFileName(int stageNum) { return NumberedResource("", stageNum) + ".json"; }

std::string NumberedResource(std::string_view prefix, int number) {
    // "{0:D4}": at least four digits, the sign before them.
    char digits[24];
    // Widened so that negating the lowest int cannot overflow. 7 gives "0007", -7 "-0007" and
    // 12345 "12345".
    const long long n = number;
    std::snprintf(digits, sizeof digits, n < 0 ? "-%04lld" : "%04lld", n < 0 ? -n : n);
    return std::string(prefix) + digits;
}
