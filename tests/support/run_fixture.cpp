/*
 * Runs the assembler library on source text or on an existing file and collects what it left
 * behind, so that tests compare plain strings and flags. Assemble writes the sources into a
 * TempDir and passes the path to AssemblePath, which lets the caller's setup change the recording
 * host, runs the library and reads the outputs from beside the source. The result owns copies of
 * all texts, so it outlives the directory. The last two functions reduce a listing or an object
 * file to the part worth comparing.
 */
#include "run_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace picmac_test {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "picmac-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place, so it needs a writable buffer with its
  // own terminating zero.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  char* made = ::mkdtemp(buffer.data());
  path = made ? made : pattern;
}

TempDir::~TempDir() {
  // The error_code overload does not throw on a file system error; an exception leaving a
  // destructor would end the test program.
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

TWorkingDirectory::TWorkingDirectory(const std::string& dir)
    : previous(fs::current_path().string()) {
  // This throws when dir cannot be entered. The object then never existed, its destructor does not
  // run, and the working directory is still the earlier one.
  fs::current_path(dir);
}

TWorkingDirectory::~TWorkingDirectory() {
  std::error_code ignored;
  fs::current_path(previous, ignored);
}

// A file that cannot be opened reads as an empty string, just like an empty file; use FileExists
// to tell them apart.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

bool FileExists(const std::string& path) { return fs::exists(path); }

std::string StreamText(std::FILE* file) {
  std::fflush(file);
  std::rewind(file);
  std::string text;
  // c is an int so that a byte of 0xFF stays distinct from EOF.
  for (int c; (c = std::fgetc(file)) != EOF;) text.push_back(static_cast<char>(c));
  // An update stream needs a seek between reading and writing again; going to the end also makes
  // later output append.
  std::fseek(file, 0, SEEK_END);
  return text;
}

bool UpdatingExpectedFiles() {
  const char* value = std::getenv("PICMAC_UPDATE_EXPECTED");
  return value != nullptr && *value != '\0' && std::string(value) != "0";
}

std::vector<std::string> Entries(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory))
    names.push_back(entry.path().filename().string());
  // directory_iterator gives the names in no fixed order.
  std::sort(names.begin(), names.end());
  return names;
}

void TRecordingHost::MessageBox(const std::string& text, const std::string& caption,
                                asmlib::TIcon icon) {
  boxes.push_back({text, caption, icon});
}

void TRecordingHost::SetStatusField(asmlib::TStatusField field, const std::string& text) {
  // Only the last text of each field is kept here; assembling keeps the whole sequence of files.
  status[field] = text;
  if (field == asmlib::TStatusField::AssembleFile) assembling.push_back(text);
}

void TRecordingHost::OnDiagnostic(const asmlib::TDiagnostic& diagnostic) {
  diagnostics.push_back(diagnostic);
}

TRunResult AssemblePath(const std::string& path, int16_t code,
                        const std::function<void(TRecordingHost&)>& setup) {
  // The environment is the whole process's: set only when it differs, so
  // runs in threads after the first one read it and never see it rewritten.
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch == nullptr || std::string(epoch) != "0") ::setenv("SOURCE_DATE_EPOCH", "0", 1);
  TRunResult result;
  if (setup) setup(result.host);
  result.rc = asmlib::AssembleSrcWin(&result.host, path.c_str(), code);
  std::string base = path;
  size_t slash = base.rfind('/');
  size_t dot = base.rfind('.');
  // A dot counts only after the last slash: "a.b/prog" stays whole, while "a.b/prog.asm" becomes
  // "a.b/prog".
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) base.resize(dot);
  // The gpasm syntax's outputs take gpasm's names.
  const bool gpasm = result.host.Settings().SourceSyntax() == asmlib::TSourceSyntax::Gpasm;
  const std::string lst = base + (gpasm ? ".lst" : ".LST"), err = base + (gpasm ? ".err" : ".ERR"),
                    obj = base + (gpasm ? ".hex" : ".OBJ"), cod = base + (gpasm ? ".cod" : ".COD");
  result.lstExists = FileExists(lst);
  result.errExists = FileExists(err);
  result.objExists = FileExists(obj);
  result.codExists = FileExists(cod);
  // Any temporary of the run: the pass file, an output not put in place.
  const fs::path directory = fs::path(path).parent_path();
  // A bare file name has an empty parent path, which directory_iterator would refuse, so "."
  // stands in for it.
  for (const std::string& name : Entries(directory.empty() ? "." : directory.string()))
    if (name.ends_with(".$$$")) result.tmpExists = true;
  result.lst = ReadFile(lst);
  result.err = ReadFile(err);
  result.obj = ReadFile(obj);
  result.cod = ReadFile(cod);
  return result;
}

TRunResult Assemble(const std::string& source, const TRunOptions& options) {
  TempDir dir;
  for (const auto& [name, text] : options.extraFiles) WriteFile(dir.File(name), text);
  WriteFile(dir.File(options.name), source);
  return AssemblePath(dir.File(options.name), options.code, options.setup);
}

// Steps past three newlines, so "a\nb\nc\nd" gives "d"; a text with fewer than three gives an
// empty string.
std::string ListingBody(const std::string& lst) {
  size_t pos = 0;
  for (int i = 0; i < 3 && pos != std::string::npos; ++i) {
    pos = lst.find('\n', pos);
    if (pos != std::string::npos) ++pos;
  }
  return pos == std::string::npos ? std::string() : lst.substr(pos);
}

std::map<uint32_t, uint16_t> ObjectWords(const std::string& obj) {
  std::map<uint32_t, uint16_t> words;
  std::istringstream in(obj);
  std::string line;
  uint32_t upper = 0;
  while (std::getline(in, line)) {
    // Eleven characters are the shortest record: the colon and five bytes in hex. Anything shorter
    // or without the colon is passed over.
    if (line.size() < 11 || line[0] != ':') continue;
    auto byte = [&](size_t at) {
      return static_cast<uint32_t>(std::stoul(line.substr(at, 2), nullptr, 16));
    };
    uint32_t count = byte(1);
    uint32_t address = (byte(3) << 8) | byte(5);
    uint32_t type = byte(7);
    // A type 4 record gives the upper 16 address bits for the data records that follow it.
    if (type == 4 && count == 2) upper = (byte(9) << 8) | byte(11);
    if (type != 0) continue;
    uint32_t full = (upper << 16) | address;
    // Bytes come low first and addresses count bytes: ":02000000FF0FF0" gives word 0 the value
    // 0x0FFF. An odd last byte is left out.
    for (uint32_t i = 0; i + 1 < count; i += 2)
      words[(full + i) / 2] = static_cast<uint16_t>(byte(9 + 2 * i) | (byte(11 + 2 * i) << 8));
  }
  return words;
}

}  // namespace picmac_test
