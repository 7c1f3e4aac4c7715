#pragma once
// Turns a text resource into a record, and writes a stage file for the editor.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/services/Json.h"
#include "platform/services/Resources.h"

enum class LoadStatus { Ok, Missing, Malformed };

template <class T>
struct LoadResult {
    LoadStatus status = LoadStatus::Missing;
    std::optional<T> record;
};

// Writes contents to path through a temporary file renamed over it, so a failed write leaves the old
// file whole. False (with a log line) on failure.
bool WriteTextFileAtomically(const std::string& path, std::string_view contents);
// The editor's file name of a stage: the number formatted "{0:D4}" followed by ".json".
std::string StageFileName(int stageNum);
// The resource path of a numbered file: prefix followed by the number formatted "{0:D4}".
std::string NumberedResource(std::string_view prefix, int number);

template <class T>
class ResourceLoader {
public:
    // Reads a record with its status: Missing when there is no resource, Malformed when the text is no
    // JSON or a field has the wrong type (logged with the resource name).
    static LoadResult<T> Load(std::string_view filename) {
        LoadResult<T> result;
        auto text = engine::Resources::LoadText(filename);
        if (!text) return result;
        result.status = LoadStatus::Malformed;
        auto json = engine::json::Parse(*text, filename);
        if (!json) return result;
        T record{};
        if (!FromJson(*json, record, filename)) return result;
        result.status = LoadStatus::Ok;
        result.record = std::move(record);
        return result;
    }

    // The record, or nothing when the resource is missing or unreadable.
    static std::optional<T> LoadResource(std::string_view filename) { return Load(filename).record; }

    // Creates or replaces "<stageNum:D4>.json" in the working directory.
    static bool SaveMapInfo(std::string_view contents, int stageNum) {
        return WriteTextFileAtomically(StageFileName(stageNum), contents);
    }
};
