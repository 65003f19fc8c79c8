/*
 * Finds when a session will wake by itself from the JSON lines at its transcript's end. wake()
 * answers from the cache while the file keeps its size; otherwise read() scans the tail and hands
 * lines naming the tool to call(), the last usable call deciding. Two threads may read the same
 * transcript at once, and the one storing last sets the cached answer. beginPass() has to open
 * each refresh, or the cache never shrinks.
 */
#include "Claude/ScheduledWakeReader.h"

#include <algorithm>

#include "Files/Files.h"
#include "Json/JSONDocument.h"
#include "Json/JSONFields.h"
#include "Json/JSONObjectReader.h"
#include "Time/ISO8601.h"

namespace {

constexpr std::string_view toolName = "ScheduleWakeup";
constexpr double shortestDelay = 60;
constexpr double longestDelay = 3600;

}  // namespace

std::optional<Instant> ScheduledWakeReader::wake(const std::string& transcriptPath,
                                                 std::optional<std::uint64_t> sizeNow) {
  if (!sizeNow) {
    struct stat status {};
    if (files_->stat(transcriptPath, &status) != 0) return std::nullopt;
    sizeNow = static_cast<std::uint64_t>(status.st_size);
  }
  const std::uint64_t size = *sizeNow;
  {
    std::lock_guard lock(mutex_);
    const auto known = byPath_.find(transcriptPath);
    if (known != byPath_.end() && known->second.size == size) {
      // Marks the answer as asked for in this pass, which carries it through the next beginPass().
      known->second.pass = pass_;
      return known->second.wake;
    }
  }
  const auto wake = read(transcriptPath, size);
  std::lock_guard lock(mutex_);
  // An empty answer is kept too, so a transcript without a wake-up is not read again until its
  // size changes. The pass number is read under this second lock: if a new pass began during the
  // read, the answer counts for the new one.
  byPath_[transcriptPath] = Known{size, wake, pass_};
  return wake;
}

void ScheduledWakeReader::beginPass() {
  std::lock_guard lock(mutex_);
  // Compared before the increment; afterwards no entry would match and the whole cache would go.
  std::erase_if(byPath_, [&](const auto& item) { return item.second.pass != pass_; });
  ++pass_;
}

std::optional<Instant> ScheduledWakeReader::read(const std::string& path,
                                                 std::uint64_t size) const {
  const int fd = Files::openRegular(*files_, path);
  if (fd < 0) return std::nullopt;
  // A file of 3,000,000 bytes is read from 902,848 on.
  const std::uint64_t start = size < tailBytes ? 0 : size - tailBytes;
  // Up to the size the answer is cached under; a later append changes the size anyway.
  const auto data = Files::readAt(*files_, fd, start, size - start);
  files_->close(fd);
  if (!data) return std::nullopt;

  // The first piece may be the cut end of a longer line; it simply does not parse.
  std::optional<Instant> wake;
  const std::string_view bytes = *data;
  for (std::size_t lineStart = 0; lineStart < bytes.size();) {
    // Without a last newline the line ends with the data. An unclamped npos would wrap to 0 at the
    // + 1 below and start the loop over.
    const auto lineEnd = std::min(bytes.find('\n', lineStart), bytes.size());
    const auto line = bytes.substr(lineStart, lineEnd - lineStart);
    lineStart = lineEnd + 1;
    if (line.find(toolName) == std::string_view::npos) continue;
    // A later stop clears an earlier wake-up; a line without a usable call leaves it standing.
    if (const auto found = call(line)) wake = found->stop ? std::nullopt : found->wake;
  }
  return wake;
}

std::optional<ScheduledWakeReader::WakeCall> ScheduledWakeReader::call(std::string_view line) {
  const auto object = JSONDocument::parseObject(line);
  if (!object) return std::nullopt;
  JSONObjectReader members(*object);
  if (members.lenient("type", JSONFields::string) != "assistant") return std::nullopt;
  const auto message = object->find("message");
  if (message == object->end() || !message->is_object()) return std::nullopt;
  const auto content = message->find("content");
  if (content == message->end() || !content->is_array() ||
      !std::all_of(content->begin(), content->end(), [](const auto& i) { return i.is_object(); }))
    return std::nullopt;
  const auto timestampText = members.lenient("timestamp", JSONFields::string);
  const auto timestamp = timestampText ? ISO8601::internetDateTime(*timestampText) : std::nullopt;
  // The delay counts from the line's own time, so a line without one tells nothing.
  if (!timestamp) return std::nullopt;

  std::optional<WakeCall> result;
  const nlohmann::json noInput;
  for (const auto& item : *content) {
    JSONObjectReader tool(item);
    if (tool.lenient("type", JSONFields::string) != "tool_use" ||
        tool.lenient("name", JSONFields::string) != toolName)
      continue;
    // A missing input, or one that is no object, reads as an empty one.
    const auto input = item.find("input");
    JSONObjectReader arguments(input != item.end() ? *input : noInput);
    const auto delay = arguments.lenient("delaySeconds", JSONFields::number);
    // Stop wins over a delay given with it. A call with neither is passed over, keeping the result
    // of an earlier one in the message.
    if (arguments.lenient("stop", JSONFields::boolean) == true)
      result = WakeCall{true, std::nullopt};
    else if (delay)
      result = WakeCall{false, *timestamp + std::clamp(*delay, shortestDelay, longestDelay)};
  }
  return result;
}
