/*
 * Gives a test its own folder under /tmp, made both the resources root and the working directory,
 * plus a generator for stage records to put there. Both settings are process-wide, so nested
 * instances must end in reverse order.
 */
#pragma once
// A scratch resources folder (and working directory) for one test, removed afterwards.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/services/Resources.h"

class TempResources {
public:
    // The old root and directory are saved here, before the body replaces them.
    TempResources() : previousRoot_(engine::Resources::Root()), previousCwd_(std::filesystem::current_path()) {
        char pattern[] = "/tmp/pq_res_XXXXXX";
        dir_ = mkdtemp(pattern);
        engine::Resources::SetRoot(dir_.string());
        std::filesystem::current_path(dir_);
    }
    ~TempResources() {
        // Leaves the folder before deleting it; the error code keeps a failed removal from
        // throwing out of the destructor.
        std::filesystem::current_path(previousCwd_);
        engine::Resources::SetRoot(previousRoot_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // A copy would delete the same folder twice.
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    void Write(const std::string& relative, const std::string& text) const {
        auto path = dir_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string Read(const std::string& relative) const {
        std::ifstream in(dir_ / relative, std::ios::binary);
        // A file that cannot be opened reads as an empty string.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::string previousRoot_;
    std::filesystem::path previousCwd_;
    std::filesystem::path dir_;
};

// A sound one-screen stage record as text: full board, START row on top, END row at the bottom.
inline std::string StageText(int stageNum, const std::string& overrides = "") {
    std::string tiles;
    for (int i = 0; i < 81; ++i) {
        const int v = i < 9 ? 32 : (i >= 72 ? 33 : 30);
        tiles += (i ? "," : "") + std::to_string(v);
    }
    std::string fields = "\"stageNum\":" + std::to_string(stageNum) +
                         ",\"moveCount\":20,\"mapSize\":11,\"basicBlocks\":[200000,200001,200002,200003]"
                         ",\"multimapOrder\":[0],\"tiles\":[" + tiles + "],\"missions\":[120004]";
    // The extra text follows the last field directly, so it must begin with its own comma.
    return "{" + fields + overrides + "}";
}
