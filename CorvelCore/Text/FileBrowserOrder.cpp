/*
 * Orders names in two steps: sortKey folds a name once and keeps the original beside it, and
 * compare walks two folded texts together. Where both sides have a digit it takes the whole runs
 * and judges them by value; otherwise it takes one byte from each. The first difference decides.
 */
#include "Text/FileBrowserOrder.h"

#include <cstdlib>
#include <string>

#include <utf8proc.h>

namespace FileBrowserOrder {
namespace {

// Text that is not valid UTF-8 is compared as it stands.
std::string caseFolded(std::string_view text) {
  utf8proc_uint8_t* folded = nullptr;
  const auto length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                   static_cast<utf8proc_ssize_t>(text.size()), &folded, UTF8PROC_CASEFOLD);
  if (length < 0) return std::string(text);
  std::string result(reinterpret_cast<const char*>(folded), static_cast<std::size_t>(length));
  // utf8proc_map hands over a malloc'ed buffer, so it is copied and then released with free.
  std::free(folded);
  return result;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view digitRun(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && isDigit(text[end])) ++end;
  return text.substr(at, end - at);
}

// Two digit runs by value, however long they are.
std::strong_ordering compareNumbers(std::string_view a, std::string_view b) {
  const auto significant = [](std::string_view run) {
    const auto first = run.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view{} : run.substr(first);
  };
  const auto x = significant(a);
  const auto y = significant(b);
  // With leading zeros gone, the longer run is the larger number: "010" becomes "10" and beats
  // "9". Runs of equal length compare digit by digit, so no integer can overflow.
  if (x.size() != y.size()) return x.size() <=> y.size();
  return x.compare(y) <=> 0;
}

}  // namespace

SortKey sortKey(std::string_view name) { return {caseFolded(name), std::string(name)}; }

std::strong_ordering compare(std::string_view a, std::string_view b) {
  return compare(sortKey(a), sortKey(b));
}

std::strong_ordering compare(const SortKey& a, const SortKey& b) {
  const std::string& x = a.folded;
  const std::string& y = b.folded;
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < x.size() && j < y.size()) {
    if (isDigit(x[i]) && isDigit(y[j])) {
      const auto left = digitRun(x, i);
      const auto right = digitRun(y, j);
      if (const auto order = compareNumbers(left, right); order != 0) return order;
      i += left.size();
      j += right.size();
      continue;
    }
    // UTF-8 bytes compare in code point order.
    const auto left = static_cast<unsigned char>(x[i]);
    const auto right = static_cast<unsigned char>(y[j]);
    if (left != right) return left <=> right;
    ++i;
    ++j;
  }
  // At least one text is used up here, so the one with something left comes later: "item" sorts
  // before "item 2".
  if (const auto order = (x.size() - i) <=> (y.size() - j); order != 0) return order;
  // "a01" and "a1" get this far as equals, and so do "A" and "a"; the unfolded names keep them
  // apart.
  return a.name.compare(b.name) <=> 0;
}

}  // namespace FileBrowserOrder
