/*
 * Picks suggestions for a mistyped name and words them for a message. NearestNames compares in
 * lower case, ranks each candidate, using EditDistance where neither name holds the other, and
 * returns the original spellings. DidYouMean converts to UTF-16, asks for three names and joins
 * them with QuotedChoices.
 */
#include "hosting/nearest_names.h"

#include <algorithm>
#include <set>

#include "torrelux/text.h"

namespace {

// Optimal string alignment distance: insertions, deletions, substitutions and swaps of two
// neighbouring characters each count one. Stops early once every path exceeds `limit`.
size_t EditDistance(const std::u16string& a, const std::u16string& b, size_t limit) {
  const size_t n = a.size(), m = b.size();
  // Each surplus character costs at least one edit, so the table can be skipped.
  if ((n > m ? n - m : m - n) > limit) return limit + 1;
  std::vector<size_t> before(m + 1), previous(m + 1), current(m + 1);
  for (size_t j = 0; j <= m; ++j) previous[j] = j;
  for (size_t i = 1; i <= n; ++i) {
    current[0] = i;
    size_t best = current[0];
    for (size_t j = 1; j <= m; ++j) {
      const size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
      // A swap continues from two rows back: for "hmoe" and "home" it makes "mo" into "om" for one
      // edit instead of two.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        current[j] = std::min(current[j], before[j - 2] + 1);
      best = std::min(best, current[j]);
    }
    // A row's minimum is at most one above that of the row before, so even a swap reaching back
    // past this row cannot come in under the limit again.
    if (best > limit) return limit + 1;
    // Rotates the three rows; the oldest becomes the next one to overwrite, and the finished row
    // ends up in previous.
    before.swap(previous);
    previous.swap(current);
  }
  return previous[m];
}

}  // namespace

std::vector<std::u16string> NearestNames(const std::u16string& typed, const std::vector<std::u16string>& names,
                                         size_t most) {
  const std::u16string wanted = torrelux::ToLower(typed);
  // Names of up to 8 characters allow 2 edits, 12 characters allow 4.
  const size_t limit = std::max<size_t>(2, wanted.size() / 3);
  struct Candidate {
    size_t rank;
    size_t order;
    const std::u16string* name;
  };
  std::vector<Candidate> candidates;
  std::set<std::u16string> seen;
  for (size_t order = 0; order < names.size(); ++order) {
    const std::u16string name = torrelux::ToLower(names[order]);
    // Of names that differ only in letter case, the first given is kept.
    if (name.empty() || !seen.insert(name).second) continue;
    const bool holds = wanted.size() >= 3 && (name.find(wanted) != std::u16string::npos ||
                                              (name.size() >= 3 && wanted.find(name) != std::u16string::npos));
    // The same name in other letter case comes first, then names that hold the typed text, then
    // those a few edits away.
    const size_t distance = name == wanted ? 0 : holds ? 1 : EditDistance(wanted, name, limit) + 1;
    // Ranks are 0 for the same name, 1 for one holding the other, and edits plus one otherwise.
    // With a limit of 2, two edits give 3 and stay; anything further gives 4 and is dropped.
    if (distance <= limit + 1) candidates.push_back({distance, order, &names[order]});
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });
  std::vector<std::u16string> nearest;
  for (size_t i = 0; i < candidates.size() && i < most; ++i) nearest.push_back(*candidates[i].name);
  return nearest;
}

std::string QuotedChoices(const std::vector<std::u16string>& names, const char* last) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    // Three names become 'a', 'b' or 'c'; a single name gets no joiner.
    if (i > 0) text += i + 1 == names.size() ? last : ", ";
    text += "'" + torrelux::Utf16ToUtf8(names[i]) + "'";
  }
  return text;
}

std::string DidYouMean(const std::string& typed, const std::vector<std::string>& names) {
  std::vector<std::u16string> wide;
  for (const std::string& name : names) wide.push_back(torrelux::Utf8ToUtf16(name));
  const std::vector<std::u16string> nearest = NearestNames(torrelux::Utf8ToUtf16(typed), wide, 3);
  return nearest.empty() ? std::string() : " (did you mean " + QuotedChoices(nearest) + "?)";
}
