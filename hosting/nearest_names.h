// The names nearest to one that was mistyped, for "did you mean ..." suggestions.
#pragma once

#include <string>
#include <vector>

// Up to `most` of `names` nearest to `typed`, ignoring letter case: the same name in other
// letter case, then those that hold it or that it holds (from three characters on), then those
// a few edits away (inserted, removed, changed or swapped characters; at most a third of its
// length, and at least 2), nearest first and in the order given among equals. Each name at most
// once.
std::vector<std::u16string> NearestNames(const std::u16string& typed, const std::vector<std::u16string>& names,
                                         size_t most = 5);

// " (did you mean 'a' or 'b'?)" for up to three of `names` nearest to `typed`, as NearestNames
// finds them; empty when none is near.
std::string DidYouMean(const std::string& typed, const std::vector<std::string>& names);

// The names quoted and joined with ", " and a final " or ".
std::string QuotedChoices(const std::vector<std::u16string>& names, const char* last = " or ");
