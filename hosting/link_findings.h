// Links that will break once the menu is published, told apart by their form: a web address
// without its scheme, a path of this computer, a file link to a folder, to nothing or to a file
// that cannot be read, a relative link that climbs out of the site, and a link that runs a script.
#pragma once

#include <optional>
#include <string>
#include <vector>

// What is wrong with `link` as the published page will use it, each with the form that works
// where there is one; empty for a link that works. Looks at the local files that the link names.
std::vector<std::string> LinkFindings(const std::u16string& link);

// The file link ("file://" and the path) for `typed` when it is the absolute path of a local file
// that exists and is not a folder; else nothing. Such a link publishes the file with the site.
std::optional<std::u16string> LocalFileLink(const std::u16string& typed);

// A linked file's path as a finding shows it: no file's name holds a zero character, and the name
// shows one as \0.
std::string ShownPath(std::string path);

// For an item whose label is empty or blank.
std::string EmptyLabelFinding();
