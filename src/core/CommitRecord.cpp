// Writing and reading the text of a commit record.
#include "core/CommitRecord.h"

#include <charconv>

namespace tvk::core {

namespace {

constexpr std::string_view kFirstLine = "TVK commit record";
constexpr std::string_view kLastLine = "end";
constexpr std::string_view kRename = "rename ";
constexpr std::string_view kDelete = "delete ";

std::string Field(const std::string& name) {
    return std::to_string(name.size()) + ":" + name;
}

bool PlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

// Reads one "<length>:<name>" field at the front of `text`, moving past it.
std::optional<std::string> TakeField(std::string_view& text) {
    std::size_t length = 0;
    const char* end = text.data() + text.size();
    auto [after, error] = std::from_chars(text.data(), end, length);
    if (error != std::errc() || after == end || *after != ':') return std::nullopt;
    std::size_t start = static_cast<std::size_t>(after - text.data()) + 1;
    if (text.size() - start < length) return std::nullopt;
    std::string name(text.substr(start, length));
    if (!PlainFileName(name)) return std::nullopt;
    text.remove_prefix(start + length);
    return name;
}

bool TakeText(std::string_view& text, std::string_view expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(expected.size());
    return true;
}

}  // namespace

std::string EncodeCommitRecord(std::span<const CommitStep> steps) {
    std::string text = std::string(kFirstLine) + "\n";
    for (const CommitStep& step : steps) {
        if (step.kind == CommitStep::Kind::Rename)
            text += std::string(kRename) + Field(step.temp) + " " + Field(step.target) + "\n";
        else
            text += std::string(kDelete) + Field(step.target) + "\n";
    }
    return text + std::string(kLastLine) + "\n";
}

std::optional<std::vector<CommitStep>> DecodeCommitRecord(std::string_view text) {
    if (!TakeText(text, kFirstLine) || !TakeText(text, "\n")) return std::nullopt;
    std::vector<CommitStep> steps;
    for (;;) {
        if (text == std::string(kLastLine) + "\n") return steps;
        CommitStep step;
        if (TakeText(text, kRename)) {
            std::optional<std::string> temp = TakeField(text);
            if (!temp || !TakeText(text, " ")) return std::nullopt;
            step.temp = *temp;
        } else if (TakeText(text, kDelete)) {
            step.kind = CommitStep::Kind::Delete;
        } else {
            return std::nullopt;
        }
        std::optional<std::string> target = TakeField(text);
        if (!target || !TakeText(text, "\n")) return std::nullopt;
        step.target = *target;
        steps.push_back(std::move(step));
    }
}

}  // namespace tvk::core
