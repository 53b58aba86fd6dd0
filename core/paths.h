// Path helpers for the file names that menu links hold. Links made on Windows separate folders
// with "\", links made here with "/": splitting accepts both, joining uses "/".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// True for "/" and "\".
bool IsPathSeparator(char16_t c);
// The text after the last separator; the whole text when it holds none.
std::u16string FileNameFromPath(std::u16string_view path);
// The extension of the file name part, dot included (".pdf"); empty when the name has no "." or
// the extension is longer than 255 characters.
std::u16string FileExtension(std::u16string_view path);
// Creates the folder named by the text before each separator after the first character, then
// the whole path; failures on the way are ignored. Returns whether the last creation succeeded
// (false when the folder was already there).
bool CreateNestedDirectory(std::u16string_view path);
// The file system's form of a path (UTF-8). Names are used as they are: a "\" inside a name
// stays part of it.
std::filesystem::path FileSystemPath(std::u16string_view path);
