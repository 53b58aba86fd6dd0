// The XML reader and the JSON tokenizer on the Material Icons SVG font and glyph map, side by
// side with pugixml, libxml2 and RapidJSON. Every run starts from the file's bytes in memory
// and builds a whole tree, then frees it; for our parsers that includes the UTF-8 decoding
// that Load and LoadJson do.
//
// The reader keeps references and line ends as written (Load drops line breaks and tabs, a
// cheaper step than normalising them), so pugixml is measured with parse_minimal as the same
// work and with its defaults beside it.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <rapidjson/document.h>

#include <fstream>
#include <iterator>
#include <map>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>

#include "bench/heap_kept.h"
#include "parsers/json_tokenizer.h"
#include "parsers/text_file.h"
#include "parsers/xml_document.h"

namespace {

const std::string& FileBytes(const char* name) {
  static std::map<std::string, std::string> files;
  std::string& bytes = files[name];
  if (bytes.empty()) {
    std::ifstream in(std::string(TORRELUX_SOURCE_DIR "/node_modules/material-design-icons/iconfont/") + name,
                     std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    if (bytes.empty()) throw std::runtime_error(std::string("cannot read ") + name + "; run npm ci");
  }
  return bytes;
}

const std::string& Svg() { return FileBytes("MaterialIcons-Regular.svg"); }
const std::string& Ijmap() { return FileBytes("MaterialIcons-Regular.ijmap"); }

void SetBytes(benchmark::State& state, const std::string& bytes) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void XmlTorrelux(benchmark::State& state) {
  const std::string& bytes = Svg();
  for (auto _ : state) {
    CXmlDocument doc;
    doc.Parse(DecodeTextBytes(bytes, true));
    benchmark::DoNotOptimize(doc.m_root.m_children.size());
  }
  SetBytes(state, bytes);
}

// Parse alone, from text already decoded.
void XmlTorreluxParseOnly(benchmark::State& state) {
  const std::u16string text = DecodeTextBytes(Svg(), true);
  for (auto _ : state) {
    state.PauseTiming();
    std::u16string copy = text;
    CXmlDocument doc;
    state.ResumeTiming();
    doc.Parse(std::move(copy));
    benchmark::DoNotOptimize(doc.m_root.m_children.size());
  }
  SetBytes(state, Svg());
}

void Pugixml(benchmark::State& state, unsigned options) {
  const std::string& bytes = Svg();
  for (auto _ : state) {
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_buffer(bytes.data(), bytes.size(), options);
    if (!result) state.SkipWithError(result.description());
    benchmark::DoNotOptimize(doc.first_child());
  }
  SetBytes(state, bytes);
}

void XmlPugixmlMinimal(benchmark::State& state) { Pugixml(state, pugi::parse_minimal); }
void XmlPugixmlDefault(benchmark::State& state) { Pugixml(state, pugi::parse_default); }

void XmlLibxml2(benchmark::State& state) {
  const std::string& bytes = Svg();
  for (auto _ : state) {
    xmlDocPtr doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), "font.svg", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_NOERROR);
    if (!doc) state.SkipWithError("libxml2 refused the file");
    benchmark::DoNotOptimize(doc);
    xmlFreeDoc(doc);
  }
  SetBytes(state, bytes);
}

void JsonTorrelux(benchmark::State& state) {
  const std::string& bytes = Ijmap();
  for (auto _ : state) {
    CXmlDocument doc;
    if (doc.ParseJson(DecodeTextBytes(bytes, false)) != kJsonOk) state.SkipWithError("ParseJson failed");
    benchmark::DoNotOptimize(doc.m_root.m_children.size());
  }
  SetBytes(state, bytes);
}

// The tokens alone, from text already decoded: what the tree adds is JsonTorrelux less this
// and the decoding.
void JsonTorreluxTokensOnly(benchmark::State& state) {
  const std::u16string text = DecodeTextBytes(Ijmap(), false);
  std::vector<CJsonToken> tokens;
  for (auto _ : state) {
    if (TokenizeJson(text, tokens) != kJsonOk) state.SkipWithError("TokenizeJson failed");
    benchmark::DoNotOptimize(tokens.data());
  }
  SetBytes(state, Ijmap());
}

void JsonRapidJson(benchmark::State& state) {
  const std::string& bytes = Ijmap();
  for (auto _ : state) {
    rapidjson::Document doc;
    doc.Parse(bytes.data(), bytes.size());
    if (doc.HasParseError()) state.SkipWithError("RapidJSON refused the file");
    benchmark::DoNotOptimize(doc.MemberCount());
  }
  SetBytes(state, bytes);
}

}  // namespace

BENCHMARK(XmlTorrelux)->Unit(benchmark::kMicrosecond);
BENCHMARK(XmlTorreluxParseOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(XmlPugixmlMinimal)->Unit(benchmark::kMicrosecond);
BENCHMARK(XmlPugixmlDefault)->Unit(benchmark::kMicrosecond);
BENCHMARK(XmlLibxml2)->Unit(benchmark::kMicrosecond);
BENCHMARK(JsonTorrelux)->Unit(benchmark::kMicrosecond);
BENCHMARK(JsonTorreluxTokensOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(JsonRapidJson)->Unit(benchmark::kMicrosecond);
