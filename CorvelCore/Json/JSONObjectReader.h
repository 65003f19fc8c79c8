#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

// Reads the members of one JSON object for records that decode leniently. Each read takes a key
// and a typed value read (JSONFields) and comes in one of three forms:
// - required: missing, null or the wrong kind fails the record;
// - strict: missing or null gives the default, the wrong kind fails the record;
// - lenient: any failure gives the default.
// A value that is not an object fails at once. After the first failure every read gives its
// default without looking, so a record stops at its first bad member.
class JSONObjectReader {
 public:
  explicit JSONObjectReader(const nlohmann::json& object)
      : object_(object), failed_(!object.is_object()) {}

  template <typename Read>
  using ValueOf = typename std::invoke_result_t<Read&, const nlohmann::json&>::value_type;

  template <typename Read>
  ValueOf<Read> required(std::string_view key, Read read) {
    return strictRead(key, read, /*missingFails=*/true).value_or(ValueOf<Read>{});
  }

  template <typename Read>
  std::optional<ValueOf<Read>> strict(std::string_view key, Read read) {
    return strictRead(key, read, /*missingFails=*/false);
  }

  template <typename Read>
  ValueOf<Read> strict(std::string_view key, Read read, ValueOf<Read> fallback) {
    return strict(key, read).value_or(std::move(fallback));
  }

  template <typename Read>
  std::optional<ValueOf<Read>> lenient(std::string_view key, Read read) {
    const nlohmann::json* value = failed_ ? nullptr : member(key);
    if (!value) return std::nullopt;
    return read(*value);
  }

  template <typename Read>
  ValueOf<Read> lenient(std::string_view key, Read read, ValueOf<Read> fallback) {
    return lenient(key, read).value_or(std::move(fallback));
  }

  bool failed() const { return failed_; }

 private:
  // The member under `key`, or nullptr when it is missing or null.
  const nlohmann::json* member(std::string_view key) const {
    const auto found = object_.find(key);
    if (found == object_.end() || found->is_null()) return nullptr;
    return &*found;
  }

  template <typename Read>
  std::optional<ValueOf<Read>> strictRead(std::string_view key, Read& read, bool missingFails) {
    if (failed_) return std::nullopt;
    const nlohmann::json* value = member(key);
    if (!value) {
      failed_ = missingFails;
      return std::nullopt;
    }
    auto result = read(*value);
    if (!result) failed_ = true;
    return result;
  }

  const nlohmann::json& object_;
  bool failed_;
};
