// Each command decodes the menu it works on once and encodes it at most once, counted over the
// host's decoder and the loads and stores of the module's objects, with the commands run in
// this process.
#include <gtest/gtest.h>

#include <sstream>

#include "host/cli.h"
#include "model/record_codec.h"
#include "tests/host/host_run.h"
#include "tests/support/temp_folder.h"

namespace {

CRecordCounts CountedRun(std::vector<std::string> words) {
  words.insert(words.begin(), {"torrelux", "--module", TORRELUX_MODULE_PATH});
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  std::ostringstream out, err;
  RecordCounts() = {};
  const int status = RunHost(static_cast<int>(argv.size()), argv.data(), out, err);
  EXPECT_EQ(status, 0) << err.str();
  return RecordCounts();
}

TEST(RecordCounts, EachCommandDecodesTheMenuOnceAndEncodesItAtMostOnce) {
  TempFolder temp;
  const std::string project = (temp.Path() / "menu.trlx").string();
  const std::string json = (temp.Path() / "menu.json").string();
  ASSERT_EQ(Host("new " + Quoted(project)).status, 0);
  ASSERT_EQ(Host("export " + Quoted(project) + " -o " + Quoted(json)).status, 0);
  const struct Case {
    std::vector<std::string> words;
    uint64_t encoded;
  } cases[] = {
      {{"show", project}, 0},
      {{"links", project}, 0},
      {{"export", project, "-o", json}, 0},
      {{"check", project}, 0},
      {{"import", project, json}, 1},
      {{"set-link", project, "2", "https://example.com/"}, 1},
      {{"set-link", project, "--index", "3", "https://example.com/"}, 1},
      {{"edit", project, "--size", "14", "--item", "1", "--icon", "star"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words[0]);
    const CRecordCounts counts = CountedRun(c.words);
    EXPECT_EQ(counts.decoded, 1u);
    EXPECT_EQ(counts.encoded, c.encoded);
  }
}

}  // namespace
